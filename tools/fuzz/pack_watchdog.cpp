// Greedy packs of every shape, each checked, loaded and played as the game would, with the real renderer and
// mixer, in a process of its own under a watchdog. A pack that takes too long, holds too much memory,
// crashes or writes a control character to the terminal is reported with its files, and the rest go on.
#include <fcntl.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "app/all_kinds.h"
#include "drive/survey.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/platform/recording_platform.h"
#include "fuzz/campaigns.h"
#include "fuzz/greedy_packs.h"
#include "host/offscreen_renderer.h"
#include "host/sound/sound_mixer.h"

namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
// The sanitizers' runtime has it, and the compiler's headers leave it out.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace gloam::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

// The bounds of a pack under the sanitizers, with room for a busy machine. Measured the same way, the
// bundled game is checked whole in 0.43 s, loads its heaviest scene in 0.08 s and plays 120 frames of its
// slowest in 1.7 s; its busiest holds 674 MB at the peak and gains 6 MB from its tenth frame to its 120th.
constexpr double kLongestStep = 10;            // seconds for each step below
constexpr long kMostResident = 2048;           // MB at any moment
constexpr std::size_t kMostGrowth = 32 << 20;  // bytes of live heap gained from the settled frame to the last
constexpr int kSettledFrame = 10;
// More than fill a terminal, however tall: past a screenful, `check` says how many more there are.
constexpr int kMostErrorsInFile = 100;

constexpr int kSampleRate = 48'000;
constexpr int kFramesPerSecond = 60;

// What the player of a pack is doing, as it tells the watchdog.
enum Step : char { kStart, kCheck, kLoad, kFrames };
constexpr std::array<std::string_view, 4> kSteps = {"starting the renderer and the mixer", "the check",
                                                    "the load", "the frames"};

// The text as the game shows it on a terminal, with every control character escaped, but for the newlines
// of a file, so that a report of it reads as it is on the terminal.
std::string shown(std::string_view text, bool keepNewlines = false) {
    if (!keepNewlines) return oneLine(text);
    std::string escaped;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        escaped += oneLine(text.substr(0, end)) + "\n    ";
    return escaped + oneLine(text);
}

// What the heap holds, leaving out what the sanitizers keep back of freed blocks.
std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// Checks, loads and plays the pack as `gloam-drive check` and the game would, telling the watchdog as each
// step begins. Returns the faults that only it can see.
std::vector<std::string> play(const TemporaryFolder& folder, const GreedyShape& shape, Random& random,
                              const Kinds& kinds, int watchdog) {
    const auto begin = [&](Step step) { [[maybe_unused]] const auto told = write(watchdog, &step, 1); };
    std::vector<std::string> faults;
    // What the game and the driver write to the terminal, through their own writers, is looked at as each
    // step ends. Only a newline may end a line there.
    std::ostringstream terminal;
    const struct Capture {
        std::ostream& stream;
        std::streambuf* const was;
        ~Capture() { stream.rdbuf(was); }
    } captured{std::cerr, std::cerr.rdbuf(terminal.rdbuf())};
    const auto lookAtTerminal = [&] {
        std::istringstream written(std::exchange(terminal, {}).str());
        for (std::string line; std::getline(written, line);) {
            // Whatever the game's own escape would change could move the cursor or end the line.
            if (oneLine(line) != line)
                faults.push_back(fmt::format("wrote a control character in: {}", shown(line)));
        }
    };
    Log log;

    begin(kStart);
    RecordingPlatform machine;
    OffscreenRenderer renderer(log);
    const auto mixer = SoundMixer::intoMemory(log, kSampleRate);
    Preferences preferences(log);

    begin(kCheck);
    const fs::path root = folder.path() / "pack";
    std::map<std::string, int, std::less<>> errorsInFile;
    const std::vector<std::string> errors = drive::checkContent(root, kinds);
    drive::listErrors(errors, std::cerr);
    lookAtTerminal();
    for (const std::string& error : errors) ++errorsInFile[error.substr(0, error.find(':'))];
    for (const auto& [file, errors] : errorsInFile) {
        if (errors > kMostErrorsInFile)
            faults.push_back(fmt::format("check lists {} errors in {}", errors, shown(file)));
    }

    begin(kLoad);
    Pack pack(root, kinds);
    for (const std::string& error : pack.errors()) log.error(error);
    const Platform recorded = machine.platform();
    World world(pack, {recorded.display, renderer, *mixer, recorded.system, recorded.ads}, preferences, log);
    if (!pack.errors().empty() || !world.enterScene("Room")) {
        lookAtTerminal();
        return faults;
    }
    if (shape.swap) shape.swap(folder, random);

    begin(kFrames);
    // As the window does it: the scene's pictures are decoded in the background from its load on.
    renderer.pictures().anticipate(world.scenery().spriteImages());
    std::vector<Vec2> samples(kSampleRate / kFramesPerSecond);
    std::size_t settled = 0;
    for (int frame = 1; frame <= shape.frames; ++frame) {
        world.frame(1.0f / kFramesPerSecond);
        mixer->feed();
        mixer->render(samples);
        renderer.draw(world.drawList());
        if (frame == kSettledFrame) settled = heapBytes();
    }
    if (shape.frames > kSettledFrame && heapBytes() > settled + kMostGrowth) {
        faults.push_back(fmt::format("its heap grew by {} MB from frame {} to frame {}",
                                     (heapBytes() - settled) >> 20, kSettledFrame, shape.frames));
    }
    lookAtTerminal();
    return faults;
}

// In MB; 0 once it has ended.
long residentMemory(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6)) >> 10;
    }
    return 0;
}

// What the threads of a process wait on in the kernel, such as the other end of a pipe or one another; empty
// while its first thread is busy.
std::string waitingOn(pid_t process) {
    const auto channel = [](const fs::path& thread) {
        std::string waiting;
        std::getline(std::ifstream(thread / "wchan"), waiting);
        return waiting == "0" ? std::string() : waiting;
    };
    const fs::path threads = fmt::format("/proc/{}/task", process);
    if (channel(threads / std::to_string(process)).empty()) return {};
    std::set<std::string> channels;
    std::error_code ended;
    for (const fs::directory_entry& thread : fs::directory_iterator(threads, ended)) {
        if (const std::string waiting = channel(thread.path()); !waiting.empty()) channels.insert(waiting);
    }
    return fmt::format("{}", fmt::join(channels, ", "));
}

// Waits for the player of a pack, and ends it if a step takes too long or it holds too much. What went
// wrong, or nothing.
std::string watch(pid_t player, int steps) {
    constexpr int kGlance = 50;  // milliseconds between looks at its memory
    Step step = kStart;
    auto began = Clock::now();
    std::string fault;
    while (fault.empty()) {
        pollfd told{steps, POLLIN, 0};
        if (poll(&told, 1, kGlance) > 0) {
            if (read(steps, &step, 1) != 1) break;
            began = Clock::now();
            continue;
        }
        const long resident = residentMemory(player);
        if (resident > kMostResident) fault = fmt::format("{} held {} MB", kSteps[step], resident);
        if (Clock::now() - began > std::chrono::duration<double>(kLongestStep)) {
            const std::string waiting = waitingOn(player);
            fault = fmt::format("{} took over {} s{}", kSteps[step], kLongestStep,
                                waiting.empty() ? "" : ", waiting in " + waiting);
        }
    }
    if (!fault.empty()) kill(player, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(player, &status, 0, &usage);
    if (!fault.empty()) return fault;
    if (WIFSIGNALED(status)) return fmt::format("{} ended in signal {}", kSteps[step], WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return "it failed as said above";
    const long peak = usage.ru_maxrss >> 10;
    return peak > kMostResident ? fmt::format("it held {} MB at its peak", peak) : std::string();
}

// Each file of the pack with its size and how it begins, for the report of a fault.
std::string listing(const fs::path& pack) {
    constexpr std::size_t kShown = 400;
    std::string listed;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pack)) {
        const std::string name = entry.path().lexically_relative(pack).string();
        if (entry.is_fifo()) listed += fmt::format("  {}: a pipe\n", name);
        if (!entry.is_regular_file()) continue;
        std::string start(std::min<std::uintmax_t>(kShown, entry.file_size()), '\0');
        std::ifstream(entry.path(), std::ios::binary).read(start.data(), std::ssize(start));
        // Up to the first zero, where a sparse file's hole or a sound's samples begin.
        start.resize(std::min(start.size(), start.find('\0')));
        const bool cut = start.size() < entry.file_size();
        if (start.ends_with('\n')) start.pop_back();
        listed += fmt::format("  {}, {} bytes:\n    {}{}\n", name, entry.file_size(), shown(start, true),
                              cut ? "..." : "");
    }
    return listed;
}

}  // namespace

int loadGreedyPacks(std::string_view onlyShape, Share share) {
    const Kinds kinds = allKinds();
    const std::span<const GreedyShape> shapes = greedyShapes();
    Random random;
    int faults = 0;
    for (; share.amount > 0; --share.amount, ++share.seed) {
        random.seed(share.seed);
        // Drawn either way, so that a seed makes the same pack with --shape as without.
        const GreedyShape* shape =
            &shapes[static_cast<std::size_t>(random.whole(0, static_cast<int>(shapes.size())))];
        if (!onlyShape.empty()) shape = &*std::ranges::find(shapes, onlyShape, &GreedyShape::name);
        const std::string what = fmt::format("packs 1 --seed {} --shape {}", share.seed, shape->name);
        nowTrying(what);
        const TemporaryFolder folder;
        shape->write(folder, random);

        int steps[2];
        if (pipe2(steps, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        const pid_t player = fork();
        if (player < 0) throw std::runtime_error("cannot start a process");
        if (player == 0) {
            close(steps[0]);
            // Leaving at once skips the list of leaks, which would be the graphics driver's; the other
            // campaigns look for the game's.
            try {
                const std::vector<std::string> found = play(folder, *shape, random, kinds, steps[1]);
                for (const std::string& fault : found) fmt::print(stderr, "{}: {}\n", what, fault);
                _exit(found.empty() ? 0 : 1);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", what, shown(error.what()));
                _exit(1);
            }
        }
        close(steps[1]);
        const std::string fault = watch(player, steps[0]);
        close(steps[0]);
        if (fault.empty()) continue;
        fmt::print(stderr, "{}: {}\n{}", what, fault, listing(folder.path() / "pack"));
        ++faults;
    }
    return faults;
}

}  // namespace gloam::fuzz
