/*
 * Answers requests from plain settings and keeps records of them, passing drawing on to a
 * photographer if there is one.
 */
#include "engine/platform/recording_platform.h"

#include "engine/content/assets.h"
#include "engine/platform/folder_writes.h"
#include "engine/platform/screen.h"

namespace gloam {

std::optional<std::string> RecordingPlatform::png(const DrawList& list, Channels channels) {
    return photographer ? photographer->png(list, channels) : std::nullopt;
}

// Without a photographer nothing is drawn, whatever its size.
PixelSize RecordingPlatform::largest() const {
    return photographer ? photographer->largest() : PixelSize(Screen::kLargestSide);
}

void RecordingPlatform::play(Voice voice, const SoundFile& sound, float, const Settings& settings) {
    // change finds its voice with at, which throws for one that was not entered here.
    if (keepsRecords) voices[voice] = {sound.name, settings};
}

bool RecordingPlatform::writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // writeBelow returns what went wrong, so a value means failure, and a failed write leaves no
    // record.
    if (writesFail || (!folder.empty() && writeBelow(folder, file, bytes))) return false;
    if (keepsRecords) files[file] = bytes;
    return true;
}

void RecordingPlatform::show(const std::string& placement) {
    // Showing uses the ad up: isLoaded says no until adIsLoaded is set again.
    adIsLoaded = false;
    note("showAd", placement);
}

void RecordingPlatform::note(const std::string& request, const std::string& detail) {
    if (keepsRecords) requests.push_back(detail.empty() ? request : request + ' ' + detail);
}

}  // namespace gloam
