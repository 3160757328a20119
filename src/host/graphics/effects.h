#pragma once

#include <map>
#include <vector>

#include "engine/render/draw_list.h"
#include "host/graphics/gl.h"

namespace gloam {

// The cameras' image effects. Blurring is done on a small copy, and all the rest in a single pass.
class Effects {
public:
    static bool any(const ViewEffects& effects);

    Effects();

    void beginFrame() { ++frame_; }
    // The target is of the source's size, in the corner of its framebuffer.
    void apply(const ViewEffects& effects, const Texture& source, const Surface& target);

private:
    // `radius` is the standard deviation, in the source's pixels.
    const Texture& blurred(const Texture& source, float radius);
    const Pass& finishingPass(const ViewEffects& effects, const Texture& source);

    CopyPass copy_;
    Pass blur_;
    std::map<unsigned, Pass> finishingPasses_;  // by the set of steps compiled into each
    std::vector<Canvas> shrunk_;
    Canvas halfBlurred_;
    Canvas trail_;
    std::uint64_t frame_ = 0;
    std::uint64_t trailFrame_ = 0;  // when the trail was last drawn
};

}  // namespace gloam
