#include <sstream>

#include "app/all_kinds.h"
#include "core/inventory/inventory.h"
#include "core/language/rules.h"
#include "core/pause/pause_menu.h"
#include "core/player/point_go.h"
#include "drive/runner.h"
#include "fuzz/campaigns.h"
#include "fuzz/monkey.h"
#include "harness/headless_game.h"

namespace gloam::fuzz {
namespace {

constexpr int kLongestVisit = 10 * 60 * 60;
// In game seconds. The longest cutscene is over well before, even at the pace of random taps.
constexpr double kLockedForGood = 300;
constexpr std::array kTongues = {Tongue::Persian, Tongue::English, Tongue::Chinese};

// What keeps the player from playing; empty if nothing does, or the scene has no player.
std::string_view whatLocks(World& world) {
    const Ref<Object> object = world.find("Player");
    const auto player = object ? object->get<PointGo2>() : Ref<PointGo2>();
    if (!player || !player->MainCamera) return {};
    if (player->DisableWalking || !player->enabled()) return "the walk lock is on";
    if (!world.scenery().mainCamera()) return "the main camera is off";
    const Camera& camera = *player->MainCamera;
    if (!camera.get<TouchPauseMenu>()->enabled()) return "the pause menu is off";
    return camera.get<Inventory>()->Showing ? "" : "the item bar is hidden";
}

// One run of one scene, in a language that the seed chooses.
class Visit {
public:
    Visit(Pack& pack, std::string scene, std::uint32_t seed)
        : game_(pack), scene_(std::move(scene)), seed_(seed) {
        nowTrying(name());
        world().random().seed(seed);
        LanguagePreference::set(game_.preferences, world().random().pick(kTongues));
        world().enterScene(scene_);
        game_.frames();
    }

    std::string name() const { return fmt::format("--scene {} --seed {}", scene_, seed_); }
    const std::vector<std::string>& faults() const { return game_.complaints; }

    // For at most that many frames, and no further than the scene goes. Returns how many it played.
    int follow(const drive::Script& walkthrough, int frames) {
        struct FarEnough {};
        int played = 0;
        std::ostringstream printed;
        drive::Runner runner(world(), game_.machine, printed);
        runner.afterFrame = [&](const DrawList&) {
            if (++played >= frames || isOver()) throw FarEnough();
        };
        try {
            runner.play(walkthrough);
        } catch (const FarEnough&) {
            world().input().fingerUp(0);
        } catch (const drive::Failure& failure) {
            game_.complaints.emplace_back(failure.what());
        }
        return played;
    }

    // Until the scene is left or about that many frames have passed. Returns how many did.
    long playAtRandom(long frames) {
        long played = 1;
        double lastFree = world().clock().now();
        Monkey monkey(world(), seed_, [&] {
            game_.frames();
            ++played;
            if (isOver() || whatLocks(world()).empty()) lastFree = world().clock().now();
        });
        while (played < frames && !isOver()) {
            nowTrying(name());
            monkey.act();
            if (world().clock().now() - lastFree < kLockedForGood) continue;
            game_.complaints.push_back(fmt::format("{} since {:.0f} s, with the player at x {:.2f}",
                                                   whatLocks(world()), lastFree,
                                                   world().find("Player")->x()));
            break;
        }
        return played;
    }

private:
    World& world() { return game_.world; }
    bool isOver() { return world().sceneName() != scene_ || world().quitting(); }

    HeadlessGame game_;
    std::string scene_;
    std::uint32_t seed_;
};

// Chance alone seldom gets to the end of a scene, so every other visit begins some way into its walkthrough.
int playScene(Pack& pack, const std::string& scene, Share share) {
    const std::string file = fmt::format("tests/play/steps/from/{}.play", scene);
    const drive::Script walkthrough =
        std::filesystem::exists(file) ? drive::loadScript(file) : drive::Script();
    std::optional<int> length;

    int faults = 0;
    for (; share.amount > 0; ++share.seed) {
        Visit visit(pack, scene, share.seed);
        if (share.seed % 2 == 0 && !walkthrough.empty()) {
            if (!length) length = Visit(pack, scene, 1).follow(walkthrough, kLongestVisit);
            Random chance;
            chance.seed(share.seed);
            visit.follow(walkthrough, chance.whole(0, *length));
        }
        share.amount -= visit.playAtRandom(std::min<long>(share.amount, kLongestVisit));
        for (const std::string& fault : visit.faults()) fmt::print(stderr, "{}: {}\n", visit.name(), fault);
        faults += static_cast<int>(visit.faults().size());
    }
    return faults;
}

}  // namespace

int playAtRandom(const std::filesystem::path& content, const std::string& onlyScene, Share share) {
    const Kinds kinds = allKinds();
    Pack pack(content, kinds);
    if (!pack.errors().empty()) throw std::runtime_error(pack.errors().front());
    const auto scenes = onlyScene.empty() ? pack.sceneNames() : std::vector<std::string_view>{onlyScene};

    int faults = 0;
    share.amount = share.amount / std::ssize(scenes) + 1;
    for (const std::string_view scene : scenes) faults += playScene(pack, std::string(scene), share);
    return faults;
}

}  // namespace gloam::fuzz
