#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
#include "engine/content/assets.h"
#include "engine/platform/platform.h"
#include "engine/world/component.h"

namespace gloam {

// Plays one sound at a time, for as long as it is enabled on an active object.
class AudioSource final : public Component {
public:
    Sound clip;
    float volume = 1;
    float pitch = 1;
    float pan = 0;  // -1 left, 1 right
    bool loop = false;
    bool autoplay = false;  // whenever it is enabled
    GLOAM_FIELDS(clip, volume, pitch, pan, loop, autoplay)
    GLOAM_METHODS(play, stop)

    void onEnable() override;
    void onDisable() override { stop(); }

    // From the start, also when it is playing already.
    void play();
    void stop();
    bool playing() const;
    // In seconds; 0 without a clip.
    float clipLength() const { return clip ? clip->length() : 0; }
};

struct CueOptions {
    float volume = 1;
    float delay = 0;  // in real seconds
    float startTime = 0;
};

// Decides what is sounding, and tells the mixer once a frame. Sound runs in real time.
class Audio {
public:
    // Each voice is a stream that the mixer reads from its file and mixes every frame. Content can play a cue
    // without end, such as a clip whose events play a looping one, so past this many voices of cues a new
    // cue is not played, with a warning; the bundled game sounds 9 at most. A source's voice is not counted,
    // as a source has one at most.
    static constexpr std::size_t kMostVoices = 64;

    explicit Audio(World& world);

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume) { masterVolume_ = clamp01(volume); }

    // Plays a cue of the catalogue. An empty name plays nothing; an unknown one is a warning, as is one past
    // kMostVoices.
    void play(std::string_view cue, CueOptions options = {}) { playAt(cue, {}, options); }
    // The same, heard from where the object is in the view.
    void playAt(std::string_view cue, Ref<Object> place, CueOptions options = {});
    // Every sounding instance of the cue, faded out over `fadeTime` real seconds.
    void stop(std::string_view cue, float fadeTime = 0);
    // How often the cue has been asked for.
    int timesPlayed(std::string_view cue) const;

    void advance(float realSeconds);
    void stopCues();
    void flush();

private:
    friend class AudioSource;

    struct Voice {
        enum class End { Not, Stopped, Finished };

        Mixer::Voice id = 0;
        const SoundFile* sound = nullptr;
        Ref<AudioSource> source;  // which gives the settings; or else it is a cue
        std::string cue;
        Ref<Object> place;
        Mixer::Settings settings;
        std::optional<Mixer::Settings> sent;
        float delay = 0;
        float position = 0;
        float fade = 1;
        float fadeRate = 0;
        End end = End::Not;
    };

    // A voice of the sound for the cue, or for a source with none. Null for a cue past kMostVoices.
    Voice* begin(const SoundFile& sound, std::string_view cue = {});
    Voice* voiceOf(const AudioSource& source);
    Mixer::Settings heard(const Voice& voice) const;

    World& world_;
    std::vector<Voice> voices_;
    NameMap<int> timesPlayed_;
    Mixer::Voice lastId_ = 0;
    float masterVolume_ = 1;
    float sentMasterVolume_ = -1;
};

}  // namespace gloam
