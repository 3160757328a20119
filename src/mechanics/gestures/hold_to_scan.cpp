/*
 * Times a press on the object and reveals its secret once the hold has lasted long enough. A tap
 * sets check, onFrame then starts the scan or breaks it off depending on where the pointer is, and
 * countSeconds advances Second until reveal is due.
 */
#include "mechanics/gestures/hold_to_scan.h"

#include "components/idioms/named_components.h"
#include "core/idioms/staging.h"

namespace gloam {
namespace {

constexpr int kScanningPose = 110;
constexpr int kScannedPose = 108;

}  // namespace

void HoldToScan::onFrame() {
    if (Second == 0) runScanner(false);
    const bool onTarget = std::abs(MainCam->screenToWorld(input().pointer()).x - x()) < tolerance_;
    if (!onTarget) {
        // Straying clears check, so sliding back is not enough: it takes a new tap to arm the scan
        // again.
        breakOff();
    } else if (input().held() && check && WalkUpCheck::atReachMoment(*Player)) {
        scan();
    }
    // Second is 1 as soon as counting starts, so with MaxSecond 3 the limit is passed at 4, three
    // seconds into the hold.
    if (Second > static_cast<float>(MaxSecond) && !once2) reveal();
}

void HoldToScan::scan() {
    start(warmUp());
    if (once || Second != 0) return;
    setPose(Player, kScanningPose);
    start(countSeconds());
    once = true;
}

void HoldToScan::breakOff() {
    check = false;
    Second = 0;
    runScanner(false);
}

void HoldToScan::reveal() {
    Succeful = true;
    setPose(Player, kScannedPose);
    activate(ObjeToActive);
    enableNamed(object(), ComponentToActive);
    disableNamed(object(), ComponentToDeactive);
    once2 = true;
}

// One starts in every frame of a scan. Those that end come later in the frame, so they have the last word.
Routine HoldToScan::warmUp() {
    Scanner->setActive(false);
    co_await seconds(1);
    runScanner(true);
}

Routine HoldToScan::countSeconds() {
    while (check) {
        ++Second;
        co_await seconds(1);
    }
}

Routine HoldToScan::letGo() {
    if (!Succeful) setPose(Player, 0);
    breakOff();
    co_await seconds(0.5f);
    // Cleared only after the wait, so a quick second press cannot start counting before then.
    once = false;
}

void LongTouch::runScanner(bool on) {
    HoldToScan::runScanner(on);
    if (const auto hum = get<AudioSource>()) hum->setEnabled(on);
}

void LongTouchEp4::reveal() {
    HoldToScan::reveal();
    runScanner(false);
}

}  // namespace gloam
