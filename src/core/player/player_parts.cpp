/*
 * Changes the player's head, facing, place, clip, running and tint, mostly by setting state on
 * other components that then do the work.
 */
#include "core/player/player_parts.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/room_tint.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"

namespace gloam {

void PlayerFaceSetter::apply() {
    if (ChangePos) {
        Player->setX(xx);
        Player->setY(yy);
    }
    FaceToRight ? Facing::turnRight(*Player) : Facing::turnLeft(*Player);
}

void PlayerFaceSetter::TurnToAmado() {
    // Disabling it triggers HeadChanger::onDisable, which swaps the heads.
    Player->get<HeadChanger>()->setEnabled(false);
}

void PlayerFaceSetter::TurnToSina() {
    Player->get<HeadChanger>()->setEnabled(true);
}

void HeadChanger::wear(const Ref<Object>& shown, const Ref<Object>& hidden) {
    shown->get<Sprite>()->color.a = 256;
    hidden->get<Sprite>()->color.a = 0;
    // Relies on live() being true inside onEnable and false inside onDisable.
    AmadoEye->setActive(!live());
    AmadoMouth->setActive(!live());
}

void CutAnimChanger::CutAnimSetter(int CutAnimNumber) {
    TakeOver(Player).clip(CutAnimNumber);
}

void PlayerRunWalk::onEnable() {
    Player->get<PointGo2>()->DisableRun = DisableRun;
}

void GetColorRoom::room() {
    // If no floor is found, tint_ keeps its last value, which is black until one has been found.
    if (const auto floor = GetClosestObject("floor")) tint_ = floor->get<Sprite>()->color;
    RoomTint::apply(object(), tint_, {"Eye", "Eyes", "ex"});
}

Ref<Object> GetColorRoom::GetClosestObject(std::string_view tag) const {
    return RoomTint::nearest(object(), world().findAllTagged(tag));
}

}  // namespace gloam
