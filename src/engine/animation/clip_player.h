#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/world/component.h"

namespace gloam {

// The clips of a ClipPlayer, which content writes as a map from names to clips.
struct ClipSet {
    struct Entry {
        std::string name;
        const Clip* clip = nullptr;
        float speed = 1;
        std::optional<double> startAt;  // in lengths; set for its next play only
    };
    std::vector<Entry> entries;

    void read(ContentReader& reader, const Node& node);
};

// Plays named clips on its object, one at a time. A clip that it lacks is a warning and changes nothing.
// Disabling it freezes it; deactivating its object stops it.
class ClipPlayer final : public Component {
public:
    ClipSet clips;
    std::string clip;       // the default one
    bool autoplay = false;  // plays the default whenever it is enabled
    GLOAM_FIELDS(clips, clip, autoplay)

    // Stops the others. A clip that is playing already is not restarted.
    void play(std::string_view name) { crossFade(name, 0); }
    void playDefault() { play(clip); }
    void crossFade(std::string_view name, float seconds);
    // Plays it once everything before it has ended, which may be now.
    void queue(std::string_view name);

    bool playing() const { return current_ && activation_ == object().activation(); }
    bool playing(std::string_view name) const { return playing() && *current_ == name; }

    // Each clip has a speed and a time of its own, which may be set before it plays. A negative speed
    // plays it backwards; a clip that begins so begins at its end, unless its time was set.
    void setSpeed(std::string_view name, float speed);
    void setTime(std::string_view name, float seconds);
    void setNormalisedTime(std::string_view name, float share);

    void onCreate() override;
    void onEnable() override;
    void onAnimate() override;

    template <class Self>
    static void declareMethods(auto& methodList) {
        methodList.add("play", &Self::playNamed);
    }

private:
    void playNamed(const std::string& name) { play(name); }
    ClipSet::Entry* find(std::string_view name);
    void begin(ClipSet::Entry& entry, float fadeSeconds);
    void seek(ClipSet::Entry& entry, double position);
    void stop();
    void catchUp();

    Playback playback_{*this};
    std::optional<std::string> current_;
    std::vector<std::string> queued_;
    bool chosenWhileOff_ = false;  // a clip asked for before the enable step outranks autoplay
    unsigned activation_ = 0;      // a disabled component does not hear of a deactivation, so it compares
};

}  // namespace gloam
