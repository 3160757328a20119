#pragma once

#include "engine/engine.h"

namespace gloam {

// The front end's music, with a second sound that recurs over it. It plays on from scene to scene.
class MusicManager final : public Component {
public:
    bool loopp = true;
    Sound SoundClip;  // the music
    Ref<AudioSource> SoundSource;
    Sound SoundClip2;  // the recurring sound
    Ref<AudioSource> SoundSource2;
    float MizaneSeda = 0;                     // the volume of both
    std::string DestroyLevel, DestroyLevel2;  // the scenes in which it ends
    bool DeleteBul = false;                   // ends it now
    Ref<Object> objectt;                      // what outlives the scene: normally its own object
    GLOAM_FIELDS(loopp, SoundClip, SoundSource, SoundClip2, SoundSource2, MizaneSeda, DestroyLevel,
                 DestroyLevel2, DeleteBul, objectt)

    void onCreate() override;
    void onStart() override { start(perform()); }
    void onFrame() override;

private:
    bool inLastScene() const;
    AudioSource& addSource() const;
    Routine perform();
};

// Plays a cue again and again while it is enabled. Off and on again within one wait, it runs twice over.
class MusicRandom final : public Component {
public:
    std::string AudioName;
    int MinSec = 0;
    int MaxSec = 0;  // the waits stay below this
    bool playmusic = true;
    GLOAM_FIELDS(AudioName, MinSec, MaxSec, playmusic)

    void onEnable() override { start(recur()); }
    void onDisable() override { playmusic = false; }

private:
    Routine recur();
};

// Keeps its object from scene to scene, and destroys the object of any later one.
class MusicSingleton final : public Component {
public:
    struct Statics {
        Ref<MusicSingleton> instance;
    };

    static Ref<MusicSingleton> GetInstance(World& world) { return world.statics<MusicSingleton>().instance; }

    void onCreate() override;
};

}  // namespace gloam
