// gloam-fuzz tries to break the game. Run it from the project's folder, built with the sanitizers.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <functional>

#include "fuzz/campaigns.h"
#include "fuzz/greedy_packs.h"

namespace gloam::fuzz {
namespace {

using Campaign = std::function<int(Share)>;

// Each worker is a process, so that one that crashes leaves the others to finish.
bool runInParallel(const Campaign& campaign, Share whole, int jobs) {
    // Worker n starts n times this many seeds after the first. A campaign that takes one seed for
    // each item, as stormInput does, shares none between workers while a share is no larger than
    // this.
    constexpr std::uint32_t kSeedsPerWorker = 10'000'000;
    for (int job = 0; job < jobs; ++job) {
        // Rounded up so that no work is dropped: 10 among 4 jobs is (10 + 3) / 4 = 3 each, 12 in
        // all.
        const Share share{(whole.amount + jobs - 1) / jobs, whole.seed + job * kSeedsPerWorker};
        // The child has to end here, or it would go round the loop and fork workers of its own.
        if (fork() == 0) std::exit(campaign(share) == 0 ? 0 : 1);
    }
    int passed = 0;
    // wait fails once no child is left, which ends the loop. Only an exit with code 0 gives a
    // status of 0, so faults and deadly signals do not count, and a failed fork leaves the sum
    // short of jobs.
    for (int status = 0; wait(&status) > 0;) passed += status == 0;
    return passed == jobs;
}

int run(int argc, char** argv) {
    Share whole;
    int jobs = 1;
    std::string content = "content", scene, shape;
    CLI::App app("Tries to break Gloam.", "gloam-fuzz");
    // Set before the subcommands are added, since they inherit it: --seed and --jobs may then
    // follow a subcommand's name.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", whole.seed, "The first seed");
    // runInParallel divides by this, so zero must be refused.
    app.add_option("--jobs", jobs, "How many processes share the work")->check(CLI::Range(1, 256));

    CLI::App& play = *app.add_subcommand("play", "Random input in every scene");
    play.add_option("FRAMES", whole.amount, "In all")->required();
    play.add_option("--content", content, "The content folder");
    play.add_option("--scene", scene, "Only this scene; with a fault's seed, it plays that fault again");
    CLI::App& readers = *app.add_subcommand("readers", "Mutated files for every reader");
    readers.add_option("INPUTS", whole.amount, "For each reader")->required();
    CLI::App& saves = *app.add_subcommand("saves", "Kill the game while it saves");
    saves.add_option("KILLS", whole.amount, "How often")->required();
    CLI::App& sounds = *app.add_subcommand("sounds", "Sounds with lying headers");
    sounds.add_option("SOUNDS", whole.amount, "How many")->required();
    CLI::App& spawns = *app.add_subcommand("spawns", "Templates that spawn one another");
    spawns.add_option("WEBS", whole.amount, "How many")->required();
    CLI::App& floods = *app.add_subcommand("floods", "Crowds of events and long texts");
    floods.add_option("SCENES", whole.amount, "How many")->required();
    CLI::App& pictures = *app.add_subcommand("pictures", "Hostile pictures, loaded and decoded");
    pictures.add_option("PICTURES", whole.amount, "How many")->required();
    CLI::App& packs =
        *app.add_subcommand("packs", "Greedy packs of every shape, under bounds of time and memory");
    packs.add_option("PACKS", whole.amount, "How many")->required();
    std::vector<std::string> shapes;
    for (const GreedyShape& each : greedyShapes()) shapes.emplace_back(each.name);
    // loadGreedyPacks dereferences what it finds under this name, so an unknown one is turned away
    // here. Left empty, it allows every shape.
    packs.add_option("--shape", shape, "Only packs of this shape")->check(CLI::IsMember(shapes));
    CLI::App& storms = *app.add_subcommand("storms", "Far more input than frames, then one click");
    storms.add_option("STORMS", whole.amount, "How many")->required();
    storms.add_option("--content", content, "The content folder");
    CLI11_PARSE(app, argc, argv);

    // Stands for saves, the one subcommand without a line below.
    Campaign campaign = killWhileSaving;
    if (play.parsed()) campaign = std::bind_front(playAtRandom, content, scene);
    if (readers.parsed()) campaign = std::bind_front(feedReaders, "tools/fuzz/corpus");
    if (sounds.parsed()) campaign = playLyingSounds;
    if (spawns.parsed()) campaign = spawnWithoutEnd;
    if (floods.parsed()) campaign = floodFrames;
    if (pictures.parsed()) campaign = decodeHostilePictures;
    if (packs.parsed()) campaign = std::bind_front(loadGreedyPacks, shape);
    if (storms.parsed()) campaign = std::bind_front(stormInput, content);
    const bool clean = runInParallel(campaign, whole, jobs);
    fmt::print("{} {}: {}\n", app.get_subcommands().front()->get_name(), whole.amount,
               clean ? "clean" : "FAULTS");
    return clean ? 0 : 1;
}

}  // namespace
}  // namespace gloam::fuzz

int main(int argc, char** argv) {
    try {
        return gloam::fuzz::run(argc, argv);
    } catch (const std::exception& error) {
        // What a campaign throws in a worker unwinds to here in that process too, and the 1 tells
        // the parent.
        fmt::print(stderr, "gloam-fuzz: {}\n", error.what());
        return 1;
    }
}
