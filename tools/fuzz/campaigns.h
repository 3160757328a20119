#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gloam::fuzz {

// One worker's part of a campaign. The same share always does the same things.
struct Share {
    long amount = 0;  // frames, inputs or kills
    std::uint32_t seed = 1;
};

// Each returns how many faults it found, having printed them. A crash or a hang ends the process.

// Random taps, holds, swipes, keys and tilts, spread over every scene of the pack or only the one named.
int playAtRandom(const std::filesystem::path& content, const std::string& onlyScene, Share share);
// That many mutations of each file of the corpus, fed to its reader.
int feedReaders(const std::filesystem::path& corpus, Share share);
// Kills a process that is saving its preferences, and reads what it left.
int killWhileSaving(Share share);
// Pictures of vast or odd sizes and of many or intricate shapes, loaded and decoded within their bounds.
int decodeHostilePictures(Share share);

// Sounds whose headers claim rates and channels of every size, checked and then played.
int playLyingSounds(Share share);
// Webs of templates that spawn one another as fast as they may.
int spawnWithoutEnd(Share share);
// Clips with crowds of events and texts of any length, which no frame may take long over.
int floodFrames(Share share);
// Small packs of every greedy shape, or of the one named, each checked, loaded and played for its first
// frames in a process of its own, within a bound of time and of memory.
int loadGreedyPacks(std::string_view onlyShape, Share share);
// That many storms of presses in scenes of the pack, each ended by a click that must be answered at once.
int stormInput(const std::filesystem::path& content, Share share);

// Names what is being tried, for the report of a crash, and gives it a minute before it counts as a hang.
void nowTrying(const std::string& what);

}  // namespace gloam::fuzz
