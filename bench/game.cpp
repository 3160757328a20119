// The bundled game: its start, every scene, a whole playthrough, and the Persian shaper.
#include <malloc.h>

#include <fstream>
#include <sstream>

#include "bench/bench.h"
#include "core/language/persian_fix.h"
#include "drive/runner.h"
#include "host/offscreen_renderer.h"

namespace gloam::bench {
namespace {

// The bundled game at 1280 by 720 with its effects on, and nothing read or decoded yet.
struct PlayedGame {
    explicit PlayedGame(const Kinds& kinds) : pack("content", kinds) {
        game.machine.size = {1280, 720};
        game.preferences.set("lang", "eng");
    }

    Pack pack;
    HeadlessGame game{pack};
};

// The same, drawn.
struct DrawnGame : PlayedGame {
    using PlayedGame::PlayedGame;

    void enter(const std::string& scene) {
        game.world.enterScene(scene);
        game.frames();
        draw();
    }
    // As the window does it.
    void draw() {
        if (std::exchange(sceneDrawn, game.world.sceneName()) != game.world.sceneName()) {
            renderer.pictures().anticipate(game.world.scenery().spriteImages());
        }
        renderer.draw(game.world.drawList());
    }

    OffscreenRenderer renderer{game.log};
    std::string sceneDrawn;
};

void changeTo(benchmark::State& state, const Kinds& kinds, const std::string& scene) {
    for (auto _ : state) {
        state.PauseTiming();
        auto drawn = std::make_unique<DrawnGame>(kinds);
        drawn->enter(drawn->pack.startScene());
        state.ResumeTiming();
        drawn->enter(scene);
        state.PauseTiming();
        drawn.reset();
        state.ResumeTiming();
    }
}

constexpr int kLeadIn = 90;        // frames after a scene is entered, when its opening fade is over
constexpr int kSteadyFrames = 60;  // as many as are measured

// Where to measure a scene: some way in, when the opening fade is over. A scene that is only a way to
// another, which it leaves by itself, is measured there, once that change is as far behind.
struct Steady {
    int frames;         // to play first, counting the one that enters the scene
    std::string scene;  // which it will then be in
};

// A run goes the same way every time, so a first one, not drawn, finds where that is.
Steady findSteady(const Kinds& kinds, const std::string& scene) {
    constexpr int kLongest = 60 * 60;
    PlayedGame played(kinds);
    World& world = played.game.world;
    world.enterScene(scene);
    int entered = 0;  // the frame at whose end the scene last changed
    for (int frame = 1; frame <= kLongest && frame - entered <= kLeadIn + kSteadyFrames; ++frame) {
        const std::string before = world.sceneName();
        played.game.frames();
        if (world.sceneName() != before) entered = frame;
    }
    return {entered + 1 + kLeadIn, world.sceneName()};
}

void playSteadily(benchmark::State& state, const Kinds& kinds, const std::string& scene) {
    const Steady steady = findSteady(kinds, scene);
    DrawnGame drawn(kinds);
    drawn.enter(scene);
    drawn.game.frames(steady.frames - 1);
    drawn.draw();
    if (drawn.game.world.sceneName() != steady.scene) return state.SkipWithError("the run went another way");
    // What the stand-in for the machine remembers is its own bookkeeping; the desktop keeps none.
    drawn.game.machine.keepsRecords = false;
    long framesThatAllocate = 0;
    for (auto _ : state) {
        const long before = allocationsSoFar();
        drawn.game.frames();
        framesThatAllocate += allocationsSoFar() > before;
        drawn.draw();
    }
    if (drawn.game.world.sceneName() != steady.scene) state.SkipWithError("it left the scene while measured");
    if (steady.scene != scene) state.SetLabel("in " + steady.scene);
    state.counters["frames that allocate"] = static_cast<double>(framesThatAllocate);
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Twice over, so that what the first round leaves behind shows as growth in the second.
void playThrough(benchmark::State& state, const Kinds& kinds) {
    constexpr int kFramesPerPicture = 120;
    DrawnGame drawn(kinds);
    std::ostringstream printed;
    drive::Runner runner(drawn.game.world, drawn.game.machine, printed);
    runner.afterFrame = [&](const DrawList&) {
        if (drawn.game.world.clock().frameCount() % kFramesPerPicture == 0) drawn.draw();
    };
    const drive::Script script = drive::loadScript("tests/play/game-eng.play");
    for (auto _ : state) {
        for (const char* counter : {"MB in use after one", "MB in use after two"}) {
            drawn.game.preferences.clear();
            runner.play(script);
            const auto heap = mallinfo2();
            state.counters[counter] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
        }
    }
    state.counters["MB resident at the peak"] = peakResidentMegabytes();
}

}  // namespace

void addGameBenchmarks(const Kinds& kinds) {
    add("shaper/60 units", [](benchmark::State& state) {
        const std::string text = "نمیشه اینجا استفاده اش کرد،  باید به فکر راه دیگه ای باشم. .";
        for (auto _ : state) benchmark::DoNotOptimize(PersianFix::Persian::Fix(text, 38));
    })->Unit(benchmark::kNanosecond);

    add("first frame", [&](benchmark::State& state) {
        for (auto _ : state) {
            DrawnGame drawn(kinds);
            drawn.enter(drawn.pack.startScene());
        }
    })->Iterations(1);

    // Before the scenes, each of which starts the graphics driver anew and leaves some of it behind.
    add("playthrough", [&](benchmark::State& state) { playThrough(state, kinds); })->Iterations(1);

    const Pack pack("content", kinds);
    for (const std::string_view name : pack.sceneNames()) {
        const std::string scene(name);
        add("load/" + scene, [&, scene](benchmark::State& state) {
            changeTo(state, kinds, scene);
        })->Iterations(2);
        add("frame/" + scene, [&, scene](benchmark::State& state) {
            playSteadily(state, kinds, scene);
        })->Iterations(kSteadyFrames);
    }
}

}  // namespace gloam::bench
