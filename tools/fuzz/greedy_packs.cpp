// Small packs that would cost a great deal: overrides laid by alias, crowds of components, fans of bodies,
// strokes of countless dashes, gradients of countless stops, one picture under many names, files of
// gigabytes that take no disk, lists that grow without end, control characters in whatever is quoted, and
// files swapped after their check. Each is made small and at random within its shape.
#include "fuzz/greedy_packs.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace gloam::fuzz {
namespace {

constexpr std::string_view kCamera = "  - {name: Cam, components: {Camera: {main: true, size: 5}}}\n";
// A short sound of the game, for the packs that play one.
constexpr std::string_view kSound = "content/sounds/keypad.ogg";

std::string repeated(std::string_view text, int times) {
    std::string made;
    made.reserve(text.size() * static_cast<std::size_t>(std::max(times, 0)));
    for (; times > 0; --times) made += text;
    return made;
}

// An object of the scene, with a clip that calls the method once at its start, or over and over if it loops.
std::string object(std::string_view name, std::string_view components, std::string_view call = {},
                   float length = 0.1f, bool loop = false) {
    std::string all(components);
    if (!call.empty()) {
        all += fmt::format(
            ", ClipPlayer: {{autoplay: true, clip: A, clips: {{A: {{loop: {}, length: {}, "
            "events: [{{time: 0, call: {}}}]}}}}}}",
            loop, length, call);
    }
    return fmt::format("  - {{name: {}, components: {{{}}}}}\n", name, all);
}

void writeScene(const TemporaryFolder& folder, std::string_view objects) {
    folder.write("pack/scenes/Room.yaml", fmt::format("objects:\n{}{}", kCamera, objects));
}

void writeSound(const TemporaryFolder& folder) {
    fs::create_directories(folder.path() / "pack/sounds");
    fs::copy_file(kSound, folder.path() / "pack/sounds/a.ogg");
}

// An SVG of that size in pixels, drawn in a box of 100 units.
std::string svg(int width, int height, std::string_view body) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 100 100">{}</svg>)",
        width, height, body);
}

void writePicture(const TemporaryFolder& folder, std::string_view picture) {
    folder.write("pack/art/a.svg", picture);
    writeScene(folder, object("A", "Sprite: {image: art/a.svg, size: [8, 8]}"));
}

// A template that uses the next `width` times over, down to `depth`, so that it holds some `width` to the
// `depth` objects, each with these components.
void writeFan(const TemporaryFolder& folder, int width, int depth, std::string_view components) {
    for (int level = 0; level <= depth; ++level) {
        const std::string children =
            level == depth
                ? "[]"
                : "[" + repeated(fmt::format("{{use: templates/t{}.yaml}}, ", level + 1), width) + "]";
        folder.write(
            fmt::format("pack/templates/t{}.yaml", level),
            fmt::format("name: F{}\ncomponents: {{{}}}\nchildren: {}\n", level, components, children));
    }
}

// The width, at random, and the depth of the shallowest fan that holds at least that many objects.
std::pair<int, int> fanOf(Random& random, int least) {
    const int width = random.whole(3, 11);
    int depth = 0;
    for (int objects = 1, level = 1; objects < least; objects += level *= width) ++depth;
    return {width, depth};
}

// ---- Aliases and overrides

// Each override names nothing in the fan, so each is looked for through all of it before it is added.
void writeOverrides(const TemporaryFolder& folder, Random& random) {
    // 37,449 to 137,257 objects and the overrides stay within the 200,000 that a scene may hold, so that
    // every override is looked for.
    const auto [width, depth] = fanOf(random, 30'000);
    writeFan(folder, width, depth, "");
    const int overrides = random.whole(25'000, 45'000);
    writeScene(folder, fmt::format("  - use: templates/t0.yaml\n    children: [&z {{name: zz}}{}]\n",
                                   repeated(", *z", overrides)));
}

// ---- Many components

// One object with a crowd of one kind, laid by alias, or one component with a crowd of fields that no kind
// has.
void writeComponents(const TemporaryFolder& folder, Random& random) {
    constexpr auto kKinds = std::to_array<std::string_view>({"Sprite", "BoxCollider", "TextMesh"});
    const std::string_view kind = random.pick(kKinds);
    std::string components;
    if (random.whole(0, 2) == 0) {
        components = fmt::format("{}: [&c {{enabled: true}}{}]", kind,
                                 repeated(", *c", random.whole(60'000, 150'000)));
    } else {
        // Keys alone, each with no value.
        for (int field = random.whole(30'000, 60'000); field > 0; --field)
            components += fmt::format("{}f{:x}", components.empty() ? "" : ", ", field);
        components = fmt::format("{}: {{{}}}", kind, components);
    }
    writeScene(folder, object("A", components));
}

// ---- Fans of bodies

// Thousands of bodies on one spot, from a few lines of templates.
void writeBodies(const TemporaryFolder& folder, Random& random) {
    const auto [width, depth] = fanOf(random, random.whole(3'000, 12'000));
    writeFan(folder, width, depth,
             fmt::format("RigidBody: {{gravity: {}}}, BoxCollider: {{size: [{}, {}]}}", random.whole(0, 2),
                         random.range(0.01f, 2), random.range(0.01f, 2)));
    writeScene(folder, "  - use: templates/t0.yaml\n");
}

// ---- Dashes

// A stroke of a few points whose dashes are far shorter than a pixel, on a path or a basic shape, with
// the pattern in an attribute, in a style or inherited from a group. Its period is a few millionths of a
// unit, along which the rasteriser walks each stroke for minutes at any size; it drops shorter ones at once.
void writeDashes(const TemporaryFolder& folder, Random& random) {
    constexpr auto kShapes = std::to_array<std::string_view>({
        R"(<path d="M10,10 L90,10 L90,90 L10,90 Z" {}/>)",
        R"(<rect x="5" y="5" width="90" height="90" {}/>)",
        R"(<circle cx="50" cy="50" r="45" {}/>)",
        R"(<ellipse cx="50" cy="50" rx="45" ry="30" {}/>)",
        R"(<line x1="0" y1="0" x2="100" y2="100" {}/>)",
        R"(<polyline points="0,0 100,20 0,40 100,60 0,80" {}/>)",
        R"(<polygon points="50,0 100,100 0,100" {}/>)",
    });
    constexpr auto kPatterns =
        std::to_array<std::string_view>({"0.0000015", "0.000002", "0.0000025", "0.000003", "0.000004",
                                         "0.000001 0.000001", "0.000001,0.0000015"});
    const std::string_view pattern = random.pick(kPatterns);
    const std::string stroke = R"(fill="none" stroke="#000" stroke-width="2")";
    const int where = random.whole(0, 3);
    const std::string own = where == 0 ? fmt::format(R"({} stroke-dasharray="{}")", stroke, pattern)
                            : where == 1
                                ? fmt::format(R"(style="fill:none;stroke:#000;stroke-dasharray:{}")", pattern)
                                : stroke;
    std::string shape = fmt::format(fmt::runtime(random.pick(kShapes)), own);
    if (where == 2) shape = fmt::format(R"(<g stroke-dasharray="{}">{}</g>)", pattern, shape);
    const int side = random.whole(100, 2000);
    writePicture(folder, svg(side, side, shape));
}

// ---- Gradients

// Thousands of shapes filled and stroked from one gradient of thousands of stops.
void writeGradients(const TemporaryFolder& folder, Random& random) {
    const int stops = random.whole(12'000, 18'000), shapes = random.whole(8'000, 9'900);
    const std::string_view gradient = random.whole(0, 2) ? "linearGradient" : "radialGradient";
    writePicture(
        folder,
        svg(random.whole(16, 4096), random.whole(16, 4096),
            fmt::format(R"~(<defs><{0} id="g">{1}</{0}></defs><g fill="url(#g)" stroke="url(#g)">{2}</g>)~",
                        gradient, repeated(R"(<stop offset="1"/>)", stops),
                        repeated(R"(<path d="M0 0h1v1z"/>)", shapes))));
}

// ---- Path spellings

// One picture or a few, each as large as a picture may be decoded, under dozens of spellings of its path:
// art/./a.svg, art//a.svg, art/x/../a.svg and their mixtures.
void writeSpellings(const TemporaryFolder& folder, Random& random) {
    constexpr auto kDetours = std::to_array<std::string_view>({"", "./", "/", "x/../", "././"});
    const int pictures = random.whole(1, 4);
    fs::create_directories(folder.path() / "pack/art/x");
    for (int picture = 0; picture < pictures; ++picture)
        folder.write(fmt::format("pack/art/{}.svg", picture),
                     svg(4096, 4096, R"(<rect width="100" height="100" fill="#345"/>)"));
    std::set<std::string> spellings;
    for (int wanted = random.whole(40, 100); std::ssize(spellings) < wanted;) {
        std::string spelling = random.whole(0, 4) ? "art/" : "./art/";
        for (int detour = random.whole(0, 6); detour > 0; --detour) spelling += random.pick(kDetours);
        spellings.insert(fmt::format("{}{}.svg", spelling, random.whole(0, pictures)));
    }
    std::string sprites;
    for (const std::string& spelling : spellings)
        sprites += object("S", fmt::format("Sprite: {{image: {}, size: [8, 8]}}", spelling));
    writeScene(folder, sprites);
}

// ---- Sparse files

// A file of gigabytes that takes no room on the disk, as whichever kind of file the game reads whole.
void writeSparse(const TemporaryFolder& folder, Random& random) {
    struct Carrier {
        std::string_view file;
        std::string_view reader;  // the components of an object that reads it
    };
    constexpr auto kCarriers = std::to_array<Carrier>({
        {"scenes/Room.yaml", ""},
        {"templates/big.yaml", "ObjectMaker: {Prefab: templates/big.yaml}"},
        {"clips/big.yaml", "ClipPlayer: {clips: {A: clips/big.yaml}, clip: A, autoplay: true}"},
        {"animators/big.yaml", "Animator: {controller: animators/big.yaml}"},
        {"skins/big.yaml", "DisableAllSound: {DefaultGUISkin: skins/big.yaml}"},
        {"texts/big.xml", "LocalizationManager: {languageFiles: [texts/big.xml]}"},
    });
    const Carrier& carrier = random.pick(kCarriers);
    if (!carrier.reader.empty()) writeScene(folder, object("A", carrier.reader));
    const fs::path file = folder.path() / "pack" / carrier.file;
    folder.write("pack/" + std::string(carrier.file), "objects: []\n");
    fs::resize_file(file, static_cast<std::uintmax_t>(random.whole(2, 9)) << 30);
}

// ---- Growing lists

// Clips that loop far faster than the frames, each calling a method that adds to a list as often as a
// frame lets it.
void writeGrowingLists(const TemporaryFolder& folder, Random& random) {
    struct Grower {
        std::string_view components;
        std::string_view call;
    };
    constexpr auto kGrowers = std::to_array<Grower>({
        {"Camera: {}, Line: {}, LineDraw: {}", "AddPoint"},
        {"AudioAnimationEvent: {}", "PlayAudio, with: loop"},
        {"PlayAudioOnAnimEvent: {}", "PlayAudio, with: loop"},
    });
    const Grower& grower = random.pick(kGrowers);
    writeSound(folder);
    folder.write("pack/sounds.yaml", "loop: {file: sounds/a.ogg, loop: true}\n");
    std::string growers;
    for (int count = random.whole(2, 6); count > 0; --count)
        growers += object("G", grower.components, grower.call, random.range(1e-6f, 1e-5f), true);
    writeScene(folder, growers);
}

// ---- Control characters

// A text that would clear the terminal, colour it, and forge a line of the log, in YAML's escapes.
std::string forgery(Random& random) {
    constexpr auto kControls =
        std::to_array<std::string_view>({"\\e[2J", "\\e[31m", "\\e]0;title\\a", "\\r", "\\n", "\\t", "\\b",
                                         "\\x7f", "\\0", "\\u009b31m", "\\e[1A\\e[K"});
    constexpr auto kWords = std::to_array<std::string_view>({"", "x", "all saved", "error: forged"});
    std::string text;
    for (int piece = random.whole(1, 6); piece > 0; --piece)
        text += std::string(random.pick(kControls)) + std::string(random.pick(kWords));
    return text;
}

// The text where it is quoted: in the start scene, or in an object's name, a reference, a cue, an address,
// a path, a kind, a field or a clip's name. {0} is the text.
void writeControlCharacters(const TemporaryFolder& folder, Random& random) {
    struct Carrier {
        std::string_view name, components;
        std::string_view call = {};  // by a clip on the object
    };
    constexpr auto kCarriers = std::to_array<Carrier>({
        {R"("{0}")", "LineDraw: {{}}"},
        {"A", R"(Line: {{}}, LineDraw: {{lineRenderer: "{0}"}})"},
        {"A", "AudioAnimationEvent: {{}}", R"(PlayAudio, with: "{0}")"},
        {"A", R"(OpenUrl: {{UrlAddress: "javascript:{0}"}})", "GoUrl"},
        {"A", R"(Sprite: {{image: "art/{0}.svg"}})"},
        {"A", R"("{0}": {{}})"},
        {"A", R"(Sprite: {{"{0}": 1}})"},
        {"A", R"(ClipPlayer: {{autoplay: true, clip: "{0}", clips: {{A: {{length: 1}}}}}})"},
    });
    constexpr int kStartScene = kCarriers.size();
    const int choice = random.whole(0, kStartScene + 1);
    const std::string text = forgery(random);
    if (choice == kStartScene) {
        folder.write("pack/game.yaml", fmt::format("start: \"{}\"\n", text));
        return writeScene(folder, "");
    }
    const Carrier& carrier = kCarriers[static_cast<std::size_t>(choice)];
    const auto filled = [&](std::string_view part) { return fmt::format(fmt::runtime(part), text); };
    writeScene(folder, object(filled(carrier.name), filled(carrier.components), filled(carrier.call)));
}

// ---- Files swapped after load

// A sound that plays at once, or a picture in view as large as may be decoded, of one shape.
void writeSwapped(const TemporaryFolder& folder, Random& random) {
    if (random.whole(0, 2) == 0) {
        writeSound(folder);
        writeScene(folder, object("A", "AudioSource: {clip: sounds/a.ogg, autoplay: true, loop: true}"));
    } else {
        writePicture(folder, svg(4096, 4096, R"(<rect width="100" height="100" fill="#543"/>)"));
    }
}

// In place of that sound or picture, a pipe with nothing at the other end, or a picture of the same size
// with thousands of shapes over the whole of it.
void swapAfterLoad(const TemporaryFolder& folder, Random& random) {
    const bool sound = fs::exists(folder.path() / "pack/sounds/a.ogg");
    const fs::path file = folder.path() / (sound ? "pack/sounds/a.ogg" : "pack/art/a.svg");
    fs::remove(file);
    if (sound || random.whole(0, 2) == 0) {
        mkfifo(file.c_str(), 0600);
    } else {
        folder.write(
            "pack/art/a.svg",
            svg(4096, 4096, repeated(R"(<rect width="100" height="100"/>)", random.whole(500, 3000))));
    }
}

constexpr auto kShapes = std::to_array<GreedyShape>({
    {"overrides", writeOverrides},
    {"components", writeComponents},
    {"bodies", writeBodies},
    {"dashes", writeDashes},
    {"gradients", writeGradients},
    {"spellings", writeSpellings},
    {"sparse", writeSparse},
    {"growing", writeGrowingLists, nullptr, 180},
    // An address is opened a second after the click that asks for it.
    {"control", writeControlCharacters, nullptr, 90},
    {"swapped", writeSwapped, swapAfterLoad},
});

}  // namespace

std::span<const GreedyShape> greedyShapes() {
    return kShapes;
}

}  // namespace gloam::fuzz
