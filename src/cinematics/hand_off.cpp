/*
 * Switches single components for a cutscene and leaves their objects active.
 */
#include "cinematics/hand_off.h"

#include "components/audio/music.h"
#include "components/fades/reveals.h"

namespace gloam {

void musicOff(const Ref<Object>& music) {
    // A null music is skipped, but an object given here must carry a MusicRandom.
    if (music) music->get<MusicRandom>()->setEnabled(false);
}

void musicOn(const Ref<Object>& music) {
    if (music) music->get<MusicRandom>()->setEnabled(true);
}

void cinemaCameraOff(const Object& cinemaCamera) {
    disable(cinemaCamera.get<Camera>());
    disable(cinemaCamera.get<Vinteg>());
    disable(cinemaCamera.get<ColorCurves>());
    disable(cinemaCamera.get<Vignette>());
}

}  // namespace gloam
