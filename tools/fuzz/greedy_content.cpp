// Content that asks for too much: sounds whose headers lie, templates that spawn one another, and clips and
// texts that would have a frame fire or draw without end. Each must be refused, or bounded with a word in
// the log, and never crash or hold a frame up.
#include <sndfile.h>

#include <chrono>

#include "app/all_kinds.h"
#include "fuzz/campaigns.h"
#include "harness/headless_game.h"
#include "harness/temporary_folder.h"
#include "host/sound/sound_mixer.h"

namespace fs = std::filesystem;

namespace gloam::fuzz {
namespace {

// Far more than any of these may take, even under the sanitizers.
constexpr double kSlowestFrame = 2;  // seconds

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string little;
    for (; bytes > 0; --bytes, value >>= 8) little += static_cast<char>(value & 0xFF);
    return little;
}

// ---- Sounds

// A WAV of 16-bit samples, its header's fields chosen from the edges of what each may hold.
std::string hostileWav(Random& random) {
    constexpr auto kRates = std::to_array<std::uint32_t>(
        {0, 1, 999, 1000, 8000, 44100, 192'000, 192'001, 1'000'000, 2'147'483'647, 4'294'967'295});
    constexpr auto kChannels = std::to_array<std::uint32_t>({0, 1, 2, 3, 8, 255, 65535});
    constexpr auto kBits = std::to_array<std::uint32_t>({0, 1, 7, 8, 16, 24, 32, 64, 65535});
    constexpr auto kFormats = std::to_array<std::uint32_t>({0, 1, 2, 3, 6, 7, 85, 0xFFFE, 0xFFFF});
    constexpr auto kSizes = std::to_array<std::uint32_t>({0, 1, 2, 16, 18, 40, 4096, 0x7FFFFFFF, 0xFFFFFFFF});

    const auto either = [&](auto& choices, std::uint32_t usual) {
        return random.whole(0, 3) == 0 ? random.pick(choices) : usual;
    };
    const std::uint32_t rate = either(kRates, 8000), channels = either(kChannels, 1);
    const std::uint32_t bits = either(kBits, 16);
    const int frames = random.whole(0, 2000);
    std::string samples;
    for (int i = 0; i < frames * static_cast<int>(std::min(channels, 2u)); ++i)
        samples += littleEndian(static_cast<std::uint32_t>(random.whole(0, 65536)), 2);
    std::string wav = "RIFF" + littleEndian(either(kSizes, 36 + samples.size()), 4) + "WAVEfmt " +
                      littleEndian(either(kSizes, 16), 4) + littleEndian(either(kFormats, 1), 2) +
                      littleEndian(channels, 2) + littleEndian(rate, 4) +
                      littleEndian(rate * channels * bits / 8, 4) + littleEndian(channels * bits / 8, 2) +
                      littleEndian(bits, 2) + "data" + littleEndian(either(kSizes, samples.size()), 4) +
                      samples;
    if (random.whole(0, 4) == 0) wav.resize(static_cast<std::size_t>(random.whole(0, 60)));
    return wav;
}

// What the decoder makes of the file, which is what the mixer will play.
std::optional<SF_INFO> decoded(const fs::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) return std::nullopt;
    sf_close(sound);
    return info;
}

// ---- Templates that spawn

// Up to a dozen templates, each throwing one of the others, or itself, at any pace.
void writeSpawners(const TemporaryFolder& folder, Random& random) {
    constexpr auto kIntervals = std::to_array({"0", "-1", "1e-30", "0.001", "0.5"});
    const int count = random.whole(1, 13);
    for (int n = 0; n < count; ++n) {
        const std::string maker = fmt::format(
            "{{Prefab: templates/t{}.yaml, MinSpeed: {}, MaxSpeed: {}, MoveSpeed: {}}}",
            random.whole(0, count), random.pick(kIntervals), random.pick(kIntervals), random.whole(0, 3) * 5);
        std::string text =
            fmt::format("name: T\ncomponents:\n  RigidBody: {{gravity: {}}}\n  ObjectMaker: {}\n",
                        random.whole(0, 2), maker);
        if (random.whole(0, 3) == 0)
            text += fmt::format("children: [{{name: T, components: {{RigidBody: {{}}, ObjectMaker: {}}}}}]\n",
                                maker);
        folder.write(fmt::format("pack/templates/t{}.yaml", n), text);
    }
    std::string scene = "objects:\n  - {name: Cam, components: {Camera: {main: true}}}\n";
    for (int n = random.whole(1, 4); n > 0; --n)
        scene += fmt::format("  - {{use: templates/t{}.yaml}}\n", random.whole(0, count));
    folder.write("pack/scenes/Room.yaml", scene);
}

// ---- Floods of events and text

// A clip of any length with a crowd of events, and texts of any size, on one object.
void writeFlood(const TemporaryFolder& folder, Random& random) {
    constexpr auto kLengths = std::to_array({1e-5, 1e-3, 0.1, 1.0});
    constexpr auto kCrowds = std::to_array({1, 10, 1000, 20'000});
    constexpr auto kSizes = std::to_array<std::size_t>({0, 10, 70'000, 1'000'000});
    constexpr auto kLetters = std::to_array<std::string_view>({"x", "\u0436", "\u4e2d", " ", "\\n", "x "});

    const double length = random.pick(kLengths);
    std::string events;
    for (int n = random.pick(kCrowds); n > 0; --n) {
        events += fmt::format("{}{{time: {}, call: stop}}", events.empty() ? "" : ", ",
                              random.range(0, static_cast<float>(length)));
    }
    const auto text = [&] {
        const std::string_view letter = random.pick(kLetters);
        std::string made;
        for (std::size_t size = random.pick(kSizes); made.size() < size;) made += letter;
        return made;
    };
    folder.write("pack/scenes/Room.yaml", fmt::format(R"(objects:
  - {{name: Cam, components: {{Camera: {{main: true}}}}}}
  - name: Crowd
    components:
      AudioSource: {{}}
      ClipPlayer: {{autoplay: true, clip: A, clips: {{A: {{loop: {}, length: {}, events: [{}]}}}}}}
      UiText: {{text: "{}", wrap: {}}}
      TextMesh: {{text: "{}"}}
)",
                                                      random.whole(0, 4) > 0, length, events, text(),
                                                      random.whole(0, 2) == 1, text()));
}

// Plays a few frames of the pack's one scene, and names what went wrong: a frame that took too long, one
// that drew too much, or a complaint that is none of those `expected`.
std::vector<std::string> playRoom(const fs::path& pack, const Kinds& kinds, int frames,
                                  std::initializer_list<std::string_view> expected, const auto& check) {
    Pack content(pack, kinds);
    HeadlessGame game(content);
    std::vector<std::string> faults;
    if (!game.world.enterScene("Room")) return faults;
    for (int frame = 0; frame < frames; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        game.frames();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        if (took.count() > kSlowestFrame)
            faults.push_back(fmt::format("frame {} took {:.1f} s", frame, took.count()));
        if (game.world.drawList().characters.size() > DrawList::kMostCharacters)
            faults.push_back(fmt::format("frame {} drew {} bytes of text", frame,
                                         game.world.drawList().characters.size()));
        check(game.world, faults);
    }
    for (const std::string& complaint : game.complaints) {
        const auto says = [&](std::string_view words) { return complaint.find(words) != std::string::npos; };
        if (std::ranges::none_of(expected, says)) faults.push_back(complaint);
    }
    return faults;
}

int report(const std::string& what, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) fmt::print(stderr, "{}: {}\n", what, fault);
    return static_cast<int>(faults.size());
}

}  // namespace

int playLyingSounds(Share share) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "sounds/lying.wav";
    std::vector<std::string> heard;
    Log log([&](Log::Level, std::string_view line) { heard.emplace_back(line); });
    const auto mixer = SoundMixer::intoMemory(log, 48'000);
    std::vector<Vec2> samples(800);
    Random random;
    int faults = 0;
    for (Mixer::Voice voice = 1; share.amount > 0; --share.amount, ++share.seed, ++voice) {
        random.seed(share.seed);
        const std::string what = fmt::format("sounds --seed {}", share.seed);
        nowTrying(what);
        folder.write("sounds/lying.wav", hostileWav(random));

        const auto fault = SoundFile::fault(file);
        const auto info = decoded(file);
        // What the header check lets through, the mixer must be able to play, if it can be decoded at all:
        // the check of a whole pack decodes every sound, and names those that cannot be.
        if (!fault && info &&
            (info->channels < 1 || info->channels > SoundFile::kMostChannels ||
             info->samplerate < SoundFile::kLowestRate || info->samplerate > SoundFile::kHighestRate)) {
            faults += report(what, {fmt::format("the check lets through {} channels at {} Hz", info->channels,
                                                info->samplerate)});
        }
        // Whatever it is, playing it ends nothing: the mixer plays a file that has changed since its check
        // too.
        SoundFile sound;
        sound.name = "sounds/lying.wav";
        sound.path = file;
        mixer->play(voice, sound, random.range(-1, 2),
                    {.pitch = random.range(0, 12), .loop = random.whole(0, 2) == 1});
        for (int frame = 0; frame < 8; ++frame) {
            mixer->feed();
            mixer->render(samples);
        }
        mixer->stop(voice);
    }
    return faults;
}

int spawnWithoutEnd(Share share) {
    const Kinds kinds = allKinds();
    const TemporaryFolder folder;
    Random random;
    int faults = 0;
    for (; share.amount > 0; --share.amount, ++share.seed) {
        random.seed(share.seed);
        const std::string what = fmt::format("spawns --seed {}", share.seed);
        nowTrying(what);
        fs::remove_all(folder.path() / "pack");
        writeSpawners(folder, random);
        faults += report(what, playRoom(folder.path() / "pack", kinds, 90, {"is not made: the world holds"},
                                        [](World& world, std::vector<std::string>& found) {
                                            if (world.findAll("T").size() > World::kMostObjects)
                                                found.push_back("the world holds more than its most");
                                        }));
    }
    return faults;
}

int floodFrames(Share share) {
    const Kinds kinds = allKinds();
    const TemporaryFolder folder;
    Random random;
    int faults = 0;
    for (; share.amount > 0; --share.amount, ++share.seed) {
        random.seed(share.seed);
        const std::string what = fmt::format("floods --seed {}", share.seed);
        nowTrying(what);
        writeFlood(folder, random);
        faults +=
            report(what, playRoom(folder.path() / "pack", kinds, 4,
                                  {"events to fire in one frame", "a frame draws 64 KiB of text at most"},
                                  [](World&, auto&) {}));
    }
    return faults;
}

}  // namespace gloam::fuzz
