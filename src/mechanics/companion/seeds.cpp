/*
 * Counts the seeds that the companion eats by alternating touches: one marks, leaving a seed arms
 * eatable, and the next eats and clears both flags. Each touch of a seed also starts comment,
 * which moves the dialogue on at certain counts. Meanwhile a polling routine waits for the full
 * count and the far end, then hands over to the cinematic.
 */
#include "mechanics/companion/seeds.h"

#include "core/camera/camera_follow.h"
#include "core/dialogue/dialogue.h"
#include "core/idioms/staging.h"
#include "mechanics/companion/companion.h"

namespace gloam {
namespace {

constexpr std::string_view kSeedTag = "seed";
constexpr int kMarkPose = 3;
constexpr int kEatPose = 4;
constexpr float kLetGoX = 171;
constexpr float kFarEndX = 173;
constexpr float kLineTime = 5;

struct Milestone {
    int seeds;
    bool flagBefore;
};
// The flags must alternate down the table, because each comment flips once3: false at 1, true at
// 5, false at 10.
constexpr Milestone kMilestones[] = {{1, false}, {5, true}, {10, false}};

}  // namespace

void KhCollectSeeds::onTriggerEnter(Object& other) {
    if (other.tag() != kSeedTag) return;
    if (Seeds < MaxSeeds) {
        if (eatable) {
            eat(other);
        } else if (!once2) {
            mark(other);
        }
    }
    // Comes after eat, so that it sees the new count. It also runs for touches that eat nothing,
    // when once3 keeps a milestone from matching again.
    start(comment());
}

void KhCollectSeeds::onTriggerExit(Object& other) {
    // Leaving any seed is enough, not just the marked one.
    if (other.tag() == kSeedTag) eatable = true;
}

Routine KhCollectSeeds::finishAtFarEnd() {
    while (!once) {
        if (Seeds == MaxSeeds && x() > kLetGoX) {
            // From 171 on the companion is no longer steered and KhMove goes back to following.
            // The task ends only beyond 173, and needs a main camera because finish retargets it.
            get<KhMove>()->MainPlayerIsKh = false;
            if (x() > kFarEndX && mainCamera()) finish();
        }
        co_await seconds(0.1f);
    }
}

void KhCollectSeeds::finish() {
    get<KhMove>()->ChangeAbility = false;
    mainCamera()->get<CameraFollow>()->target = Player;
    activate(Cinematic);
    setPose(Player, 0);
    remove(1);
    once = true;
}

void KhCollectSeeds::mark(Object& seed) {
    setPose(KhAnimObject, kMarkPose);
    audio().play("seed");
    // The seed polls this flag and plays its clip at the next check, up to about 0.2 seconds
    // later.
    seed.get<Seed>()->Eatable = true;
    once2 = true;
}

void KhCollectSeeds::eat(Object& seed) {
    setPose(KhAnimObject, kEatPose);
    audio().play("seedeat");
    seed.destroy();
    eatable = false;
    once2 = false;
    ++Seeds;
}

Routine KhCollectSeeds::comment() {
    if (Seeds == MaxSeeds) {
        setPose(KhAnimObject, 0);
        nextLine();
        audio().play("happy");
        co_await seconds(kLineTime);
        deactivate(SeedDialog);
    }
    for (const Milestone& milestone : kMilestones) {
        if (Seeds != milestone.seeds || once3 != milestone.flagBefore) continue;
        nextLine();
        // Flipped before the wait, so that another touch within those five seconds does not start
        // the same comment.
        once3 = !once3;
        co_await seconds(kLineTime);
        nextLine();
    }
}

void KhCollectSeeds::nextLine() const {
    SeedDialog->get<Dialogue>()->GoNextByAnim();
}

Routine Seed::showWhenMarked() {
    co_await until([this] { return once || Eatable; }, every(0.2f));
    if (once) co_return;
    if (const auto clips = get<ClipPlayer>()) clips->play("SeedEatable");
    once = true;
}

}  // namespace gloam
