/*
 * Runs the gun from a toggle button: each frame either aims, which draws the gun once and then
 * fires on a released tap, or holsters it. Poses set here and events coming back from the clips
 * take turns, for a shot needs both ReadyToShoot and ShootFinished.
 */
#include "mechanics/abilities/shooting.h"

#include "core/camera/camera_follow.h"
#include "core/idioms/staging.h"
#include "core/player/point_go.h"
#include "mechanics/idioms/ability_button.h"

namespace gloam {
namespace {

constexpr int kDrawPose = 200;
constexpr int kHolsteredPose = 299;
constexpr float kCameraLead = 0.35f;  // a share of the view's width

// A band of the screen, between its height divided by `bottom` and by `top`.
struct Shot {
    float bottom, top;
    int pose;
};
// At a height of 1000 the bands run from about 156 to 386, 386 to 615 and 615 to 844. A tap
// outside them fires nothing.
constexpr Shot kShots[] = {{6.4f, 2.594f, 204}, {2.594f, 1.627f, 202}, {1.627f, 1.185f, 203}};

}  // namespace

void Shooting::onFrame() {
    if (GunSelected) {
        aim();
    } else if (ChangeAbility) {
        holster();
    }
}

void Shooting::onGui(Gui& gui) {
    const bool offered = ChangeAbility && AbilityButton::available(mainCamera());
    if (offered && AbilityButton::draw(gui, GunIcon)) GunSelected = !GunSelected;
}

void Shooting::PositionSetter(int PositionNumber) {
    setPose(object(), PositionNumber);
}

void Shooting::ShootFinish(int Finish) {
    if (Finish == 0 || Finish == 1) ShootFinished = Finish == 1;
}

void Shooting::aim() {
    GunIcon = UseGunIcon;
    // Only on the first frame of aiming, since setting the draw pose again would overwrite the
    // pose of a shot.
    if (!once) {
        TakeOver(object()).pose(kDrawPose).walkLockOn();
        ShootFinished = true;
        once = true;
    }
    if (input().released() && ReadyToShoot && ShootFinished && AbilityButton::available(mainCamera())) {
        fireAt(input().pointer());
    }
    leadCamera(Facing::isLeft(object()) ? kCameraLead : -kCameraLead);
}

// Runs on every frame with the gun away, not just once. Clearing the two flags makes the next aim
// draw again and wait for a new ReadyShoot.
void Shooting::holster() {
    GunIcon = NoGunIcon;
    once = false;
    ReadyToShoot = false;
    HandBack(object()).poseReset(kHolsteredPose).walkLockOff();
    leadCamera(0);
}

void Shooting::fireAt(Vec2 pixel) {
    const auto middle = static_cast<float>(screen().width() / 2);
    const bool inFront = Facing::isLeft(object()) ? pixel.x < middle : pixel.x > middle;
    if (!inFront) return;

    const auto height = static_cast<float>(screen().height());
    for (const Shot& shot : kShots) {
        if (pixel.y > height / shot.bottom && pixel.y < height / shot.top) {
            setPose(object(), shot.pose);
            // Blocks further shots until ShootFinish arrives with 1.
            ShootFinished = false;
        }
    }
}

void Shooting::leadCamera(float share) const {
    get<PointGo2>()->MainCamera->get<CameraFollow>()->Distance = share;
}

}  // namespace gloam
