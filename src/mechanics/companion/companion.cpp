/*
 * Moves a companion by trailing the player or by steering it with tilt or keys. KhMove chooses
 * between the two from MainPlayerIsKh, which the switch button flips along with the camera's
 * target. It measures the gap to the player at the start of each frame, and both the trailing and
 * the button go by it.
 */
#include "mechanics/companion/companion.h"

#include "core/camera/camera_follow.h"
#include "core/camera/fade_control.h"
#include "core/idioms/staging.h"
#include "mechanics/idioms/ability_button.h"

namespace gloam {
namespace {

constexpr float kScale = 0.14f;  // positive faces right
constexpr float kTrailingGap = 0.5f;
constexpr float kCatchUpDistance = 1;
constexpr float kSwitchingDistance = 2;
constexpr float kRateInTheDark = 99;

// The stretch of the pit in which it can be flown.
constexpr float kPitLeft = 56, kPitRight = 177.7f, kPitFloor = -3.72f;

void keepInPit(Object& companion, float ceiling) {
    companion.setX(std::clamp(companion.x(), kPitLeft, kPitRight));
    companion.setY(std::clamp(companion.y(), kPitFloor, ceiling));
}

void face(Object& companion, float direction, float deadZone = 0) {
    if (std::abs(direction) > deadZone) companion.setScaleX(std::copysign(kScale, direction));
}

}  // namespace

void CompanionSwitch::draw(Gui& gui, const Component& companion, const Ref<Object>& player,
                           bool& controlled) {
    // Chosen before the tap is handled, so the new icon appears on the next pass.
    PlayerIcon = controlled ? SinaIcon : KhIcon;
    if (!AbilityButton::draw(gui, PlayerIcon)) return;
    controlled = !controlled;
    if (const auto camera = companion.mainCamera()) {
        camera->get<CameraFollow>()->target = controlled ? companion.object() : player;
    }
}

void KhFly::onFrame() {
    chooseDamping();
    if (Following) trail(Facing::isLeft(*Player));
}

void KhFly::chooseDamping() {
    const Ref<Camera> camera = mainCamera();
    if (!camera) return;
    if (const auto fade = camera->get<FadeControl>()) {
        // Only a fully black overlay gives the quick rate. At any other alpha the rate goes back
        // to FirstDamp.
        dampTime = fade->overlay.alpha == 1 ? kRateInTheDark : FirstDamp;
    }
}

void KhFly::trail(bool onTheRight) {
    // With the player at x 10, the companion heads for 10.5 facing left, or for 9.5 facing right,
    // and so looks towards him.
    const float side = onTheRight ? 1 : -1;
    face(object(), -side);
    glide(object(), {Player->x() + side * kTrailingGap, Player->y() - Height, 0}, dampTime);
}

void KhMove::onFrame() {
    Distance = gapInX(object(), *Player);
    if (!MainPlayerIsKh) {
        follow();
    } else if (ChangeAbility) {
        steer();
    }
}

void KhMove::onGui(Gui& gui) {
    // The distance limit holds for switching back too, so the companion has to be near the player
    // again before he regains control this way.
    if (ChangeAbility && Distance < kSwitchingDistance && AbilityButton::available(mainCamera())) {
        button.draw(gui, *this, Player, MainPlayerIsKh);
    }
}

void KhMove::follow() {
    chooseDamping();
    if (!Following) return;
    // Close by, it takes the side behind the player's back. Farther off, it keeps to the side it
    // is on and does not cross over him when he turns.
    if (Distance < kCatchUpDistance) trail(Facing::isLeft(*Player));
    if (Distance > kCatchUpDistance) trail(x() > Player->x());
}

void KhMove::steer() {
    // Clamped before the move, so a step may end a little outside and is pulled back on the next
    // frame.
    keepInPit(object(), -2.1f);
    Vec3 steering;
    if (screen().display().isDesktop() && !testOnMob) {
        steering = steeringByKeys();
    } else {
        const Vec3 tilt = input().acceleration;
        face(object(), tilt.x, 0.1f);
        // With KhYPos at 0.6, a tilt.z of -0.8 gives a climb of 0.4 and one of -0.6 gives none.
        // The length limit keeps a diagonal from being faster than a straight line.
        steering = limitLength({tilt.x, (-tilt.z - KhYPos) * 2, 0}, 1);
    }
    object().moveAlongOwnAxes(steering * frameTime() * speed);
}

Vec3 KhMove::steeringByKeys() {
    const auto held = [this](Key key) { return input().held(key) ? 1.0f : 0.0f; };
    // A key that is not held gives 0, which leaves the facing alone. With both held, the right one
    // wins because it comes last.
    face(object(), -held(Key::Left));
    face(object(), held(Key::Right));
    return {held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down), 0};
}

void KhCalibre::SliderCalibre() {
    const float neutral = get<UiSlider>()->value;
    Kh->get<KhMove>()->KhYPos = neutral;
    log().info(fmt::format("{}", neutral));
}

void SensorMove::onFrame() {
    keepInPit(object(), -2);
    const Vec3 tilt = input().acceleration;
    face(object(), tilt.x);
    // Takes tilt.y as it is, with no neutral tilt to subtract as in KhMove.
    object().moveAlongOwnAxes(limitLength({tilt.x, tilt.y, 0}, 1) * frameTime() * speed);
}

void SensorMove::onTriggerEnter(Object& other) {
    if (other.tag() != "insect") return;
    audio().play("plis");
    other.destroy();
}

}  // namespace gloam
