/*
 * Runs music that outlasts a scene, and cues that recur at random intervals. MusicManager creates
 * its two sources in onCreate, before perform() uses them, and checks the scene name on every
 * frame to know when to end. MusicSingleton keeps one shared instance per world.
 */
#include "components/audio/music.h"

namespace gloam {

void MusicManager::onCreate() {
    if (objectt && DeleteBul) objectt->destroy();
    if (objectt && !inLastScene()) objectt->keepAcrossScenes();
    SoundSource = addSource();
    SoundSource2 = addSource();
}

void MusicManager::onFrame() {
    if (DeleteBul || inLastScene()) object().destroy();
}

bool MusicManager::inLastScene() const {
    return world().sceneName() == DestroyLevel || world().sceneName() == DestroyLevel2;
}

AudioSource& MusicManager::addSource() const {
    AudioSource& source = object().add<AudioSource>();
    source.volume = MizaneSeda;
    source.loop = loopp;
    return source;
}

Routine MusicManager::perform() {
    // Music that is already playing keeps its clip and pitch.
    if (!SoundSource->playing()) {
        SoundSource->clip = SoundClip;
        SoundSource->pitch = 0.92f;
        SoundSource->play();
    }
    SoundSource2->clip = SoundClip2;
    while (true) {
        // Drawn anew for each repeat, so neither the pitch nor the gap of 8.5 to 13 seconds
        // settles into a pattern.
        SoundSource2->pitch = random().range(0.4f, 0.9f);
        SoundSource2->play();
        co_await seconds(random().range(8.5f, 13));
    }
}

Routine MusicRandom::recur() {
    playmusic = true;
    while (playmusic) {
        audio().play(AudioName);
        co_await seconds(static_cast<float>(random().whole(MinSec, MaxSec)));
    }
}

void MusicSingleton::onCreate() {
    Ref<MusicSingleton>& instance = world().statics<MusicSingleton>().instance;
    // Compares objects, not components: a second MusicSingleton on the same object becomes the
    // instance instead of destroying their common object.
    if (instance && &instance->object() != &object()) return object().destroy();
    instance = this;
    object().keepAcrossScenes();
}

}  // namespace gloam
