/*
 * Runs a round of the range, from resetting the shared state to showing the score. The state lives
 * in Statics, which bullets, creatures and spawners reach through rangeOf, so all see the same
 * ammunition, score and end flag. StartIt lets onFrame begin to play; a creature that gets through
 * sets TheEnd, and finish then runs once.
 */
#include "mechanics/range/gun_range.h"

#include "components/idioms/delayed_button_action.h"
#include "components/idioms/spawn_if_room.h"
#include "core/idioms/count_up.h"
#include "core/idioms/staging.h"
#include "core/language/persian_fix.h"
#include "core/language/rules.h"

namespace gloam {

namespace {

constexpr int kStartingBullets = 30;
constexpr int kUnlimitedBullets = 14;  // what the counter stays at
constexpr int kBulletsInCrate = 10;
constexpr int kPointsForCreature = 14;
constexpr int kEmptyGunPose = 99;

}  // namespace

void GunRange::Statics::killCreature(Object& creature) {
    if (retire(creature)) countUp(Score, kPointsForCreature);
}

void GunRange::Statics::openCrate(Object& crate) {
    crate.get<ClipPlayer>()->play("TargetDestroy");
    // The counter stands still under Unlimited, so a crate adds nothing then.
    if (retire(crate) && !Unlimited) countUp(Bullet, kBulletsInCrate);
}

bool GunRange::Statics::retire(Object& prize) {
    // Drops references that have become empty, so the list does not grow all round.
    std::erase(lingering_, Ref<Object>());
    // A prize stays in the world for a second after it is retired and can be touched again; the
    // list tells that repeat from the first touch.
    if (std::ranges::count(lingering_, Ref<Object>(prize)) > 0) return false;
    lingering_.emplace_back(prize);
    prize.destroy(1);
    return true;
}

void GunRange::onCreate() {
    Statics& range = rangeOf(*this);
    // The statics outlast the scene, so a TheEnd left over from the last round would finish this
    // one on its first frame.
    range.TheEnd = false;
    range.Score = 0;
    range.Bullet = range.Unlimited ? kUnlimitedBullets : kStartingBullets;
    if (range.Unlimited) activate(UnlimiTitle);
}

void GunRange::onFrame() {
    const Statics& range = rangeOf(*this);
    BulletObj->get<UiText>()->text = fmt::format("X{}", range.Bullet);
    if (!range.TheEnd && StartGame) play();
    if (range.TheEnd && !std::exchange(once2, true)) finish();
}

void GunRange::onTriggerEnter(Object& other) {
    // A crate that reaches the rig unshot pays too. Both ways go through retire, so one that is
    // shot and then arrives pays once.
    if (other.tag() == "Magazine") rangeOf(*this).openCrate(other);
}

Slot GunRange::extraSlot(std::string_view name) {
    Statics& range = rangeOf(*this);
    if (name == "Unlimited") return slotOf(range.Unlimited);
    if (name == "Bullet") return slotOf(range.Bullet);
    if (name == "Score") return slotOf(range.Score);
    return name == "TheEnd" ? slotOf(range.TheEnd) : Slot{};
}

void GunRange::play() {
    const Statics& range = rangeOf(*this);
    endShotOnRelease();
    // Requiring exactly one touch also guarantees that front() has something to return.
    if (range.Bullet > 0 && input().touches().size() == 1 && triggerPulled()) {
        const Vec3 mark = pointUnder(input().touches().front());
        if (mark.x > DistanceTarget) fire(mark);
    }
    if (range.Bullet <= 0) setPose(object(), kEmptyGunPose);
}

void GunRange::fire(Vec3 mark) {
    Statics& range = rangeOf(*this);
    // Paid before the spawn, so a shot that finds no room still costs a bullet: 30 becomes 29.
    range.Bullet = range.Unlimited ? kUnlimitedBullets : range.Bullet - 1;
    const float angle = angleTo(input().pointer());
    beginShot(mark, angle);
    const Vec3 muzzle(Gun->x() + xx, Gun->y() + yy, 0);
    if (const Ref<Object> bullet =
            spawnIfRoom(*this, range.Unlimited ? BulletUnlimited : BulletPrefab, muzzle, angle))
        bullet->get<RigidBody>()->addImpulse(BulletSpeed * Vec2(Gun->up()));
}

void GunRange::finish() {
    disable(get<BoxCollider>());
    if (TargetMaker) TargetMaker->destroy();
    // Crates carry another tag and are left, but TargetMove holds them still once TheEnd is set.
    for (const Ref<Object>& creature : world().findAllTagged("Target")) creature->destroy();
    get<Animator>()->setInt("Canvas", 1);
    showScore();
}

void GunRange::showScore() const {
    const Tongue tongue = TwoLanguageRule(preferences());
    // Without a language the text stays as the scene set it.
    if (tongue == Tongue::None) return;
    const std::string score = std::to_string(rangeOf(*this).Score);
    UiText& line = *ScoreObj->get<UiText>();
    if (tongue == Tongue::Persian) {
        line.text = PersianFix::Persian::Fix("امتیاز شما :  " + score, PersianFix::Persian::kOneLine);
    } else {
        line.text = "YOUR SCORE : " + score;
        line.font = EngFont;
        line.fontSize = 36;
    }
}

void GunRange::StartIt() {
    StartGame = true;
    get<Animator>()->speed = 1;
}

Routine GunRange::ResetScene() {
    clock().setScale(1);
    co_await DelayedButtonAction(*this);
    reloadScene();
}

Routine GunRange::Exit() {
    clock().setScale(1);
    co_await DelayedButtonAction(*this);
    loadScene(kMenuScene);
}

}  // namespace gloam
