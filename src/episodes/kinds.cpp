#include "episodes/kinds.h"

#include "episodes/three/card_shot.h"
#include "episodes/two/cup_and_jin.h"
#include "episodes/two/house_doors.h"
#include "episodes/two/house_shots.h"
#include "episodes/two/house_taps.h"

namespace gloam {

void addEpisodeKinds(Kinds& kinds) {
    // Episode two
    kinds.add<IfTouchCouch, ifTouchCup, ifTouchDresser, ifTouchFrameUp, ifTouchFrameAllah>();
    kinds.add<ifTouchHomeDoor, ifTouchKnife, ifTouchJinDead, JinDeadChecked, ifTouch133, Camera133End>();
    kinds.add<CameraCupController, CupGlassBreake, JinController>();
    kinds.add<CameraTvEnd, CameraJin2, CameraCouchEnd, CameraDresserEnd, AllahFrameEndScene>();
    kinds.add<BackBtnTv, BackBtn>();

    // Episode three
    kinds.add<CameraLilyCard>();
}

}  // namespace gloam
