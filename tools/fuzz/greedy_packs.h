#pragma once

#include <span>
#include <string_view>

#include "engine/base/random.h"
#include "harness/temporary_folder.h"

namespace gloam::fuzz {

// One way for a small pack to ask for far more than its size: each pack of a shape is made at random
// within it. Its one scene is Room, and its files are below pack/ in the folder.
struct GreedyShape {
    std::string_view name;
    void (*write)(const TemporaryFolder& folder, Random& random);
    // Changes the pack once its scene has loaded, before the first frame; null for most. It goes on from
    // the same chance as `write`, so that it may know what was written.
    void (*swap)(const TemporaryFolder& folder, Random& random) = nullptr;
    // How many frames to play: most cost what they cost in the first, and some have to run for a while.
    int frames = 10;
};

std::span<const GreedyShape> greedyShapes();

}  // namespace gloam::fuzz
