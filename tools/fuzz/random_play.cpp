#include "app/all_kinds.h"
#include "core/inventory/inventory.h"
#include "core/language/rules.h"
#include "core/pause/pause_menu.h"
#include "core/player/point_go.h"
#include "fuzz/campaigns.h"
#include "fuzz/monkey.h"
#include "harness/headless_game.h"

namespace gloam::fuzz {
namespace {

constexpr long kLongestVisit = 10 * 60 * 60;
// In game seconds. The longest cutscene is over well before, even at the pace of random taps.
constexpr double kLockedForGood = 200;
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

struct Visit {
    long frames = 0;
    std::vector<std::string> faults;
};

// Plays a scene until it is left or the frames are used up.
Visit visit(Pack& pack, const std::string& scene, std::uint32_t seed, long frames) {
    HeadlessGame game(pack);
    World& world = game.world;
    world.random().seed(seed);
    LanguagePreference::set(game.preferences, world.random().pick(kTongues));
    if (!world.enterScene(scene)) return {frames, game.complaints};

    Visit result;
    double lastFree = 0;
    Monkey monkey(world, seed, [&] {
        game.frames();
        ++result.frames;
        if (world.sceneName() != scene || whatLocks(world).empty()) lastFree = world.clock().now();
    });
    while (result.frames < frames && world.sceneName() == scene && !world.quitting()) {
        nowTrying(fmt::format("--scene {} --seed {}", scene, seed));
        monkey.act();
        if (world.clock().now() - lastFree < kLockedForGood) continue;
        game.complaints.push_back(fmt::format("{} since {:.0f} s, with the player at x {:.2f}",
                                              whatLocks(world), lastFree, world.find("Player")->x()));
        break;
    }
    result.faults = game.complaints;
    return result;
}

}  // namespace

int playAtRandom(const std::filesystem::path& content, const std::string& onlyScene, Share share) {
    const Kinds kinds = allKinds();
    Pack pack(content, kinds);
    if (!pack.errors().empty()) throw std::runtime_error(pack.errors().front());
    const auto scenes = onlyScene.empty() ? pack.sceneNames() : std::vector<std::string_view>{onlyScene};

    int faults = 0;
    for (const std::string_view scene : scenes) {
        for (long left = share.amount / std::ssize(scenes) + 1; left > 0; ++share.seed) {
            const Visit done = visit(pack, std::string(scene), share.seed, std::min(left, kLongestVisit));
            for (const std::string& fault : done.faults) {
                fmt::print(stderr, "--scene {} --seed {}: {}\n", scene, share.seed, fault);
                ++faults;
            }
            left -= done.frames;
        }
    }
    return faults;
}

}  // namespace gloam::fuzz
