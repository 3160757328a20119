/*
 * Checks how YAML scenes and templates turn into live objects, and how faulty content is refused
 * with errors that give file and line. A test first writes its files into a stage or fixture, then
 * enters a scene, and last reads the objects made or the errors collected. Cases that expect a
 * refusal mostly go through errorsOf, which also checks that nothing of the scene ran. Oversized
 * input is built as text by small helpers for pictures and for long lists. Table-driven tests make
 * a new Stage for each case, so files and errors do not carry over from one to the next.
 */
#include <fmt/format.h>

#include <chrono>

#include "engine/content/reader.h"
#include "probe.h"

namespace gloam {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Writes the door template before the test body runs, so a scene can name it at once. The Handle
// inside refers to Player, which the template does not contain, so a scene that uses the door must
// have an object of that name or it is refused.
class Templates : public ProbeTest {
protected:
    Templates() {
        write("templates/door.yaml", R"(
          name: Door
          tag: doors
          position: [1, 2]
          components: {Probe: {number: 1, text: shut, other: Handle}}
          children:
            - {name: Leaf, children: [{name: Handle, components: {Probe: {peer: Door, other: Player}}}]})");
    }
};

TEST_F(Templates, WhatFollowsUseOverridesFieldByField) {
    // Overrides are merged into what the template made. The first Probe entry changes the number
    // and leaves the text, the second entry has no inherited Probe to match and adds one, and
    // Handle is found two levels down although it is listed directly under Front.
    load(R"(
      - {name: Player}
      - use: templates/door.yaml
        name: Front
        components: {Probe: [{number: 2}, {number: 3, enabled: false}], Sprite: {}}
        children: [{name: Handle, active: false}, {name: Bell}])");
    const Object& front = object("Front");
    EXPECT_EQ(front.tag(), "doors");
    EXPECT_EQ(front.position(), Vec3(1, 2, 0));
    EXPECT_EQ(probe("Front").number, 2);
    EXPECT_EQ(probe("Front").text, "shut");
    // The inherited Probe, the added Probe and the Sprite, in that order.
    ASSERT_EQ(front.components().size(), 3);
    EXPECT_FALSE(front.components()[1]->enabled());
    EXPECT_FALSE(object("Front/Leaf/Handle").active());
    // Leaf and Bell. Handle matched the one below Leaf, so it did not become a third child.
    EXPECT_EQ(front.children().size(), 2);
}

TEST_F(Templates, ReferencesLookInTheirOwnCopyFirstEvenWhenItIsRenamed) {
    // The scene has two doors, neither still called Door, and a separate inactive object that is.
    // A name written in the template must resolve within its own copy, while the same name written
    // in the scene must find the scene's object.
    load(R"(
      - {use: templates/door.yaml, name: Front}
      - {use: templates/door.yaml, name: Back, components: {Probe: {peer: Door}}}
      - {name: Door, active: false, components: {Probe: {other: Back/Handle}}}
      - {name: Player})");
    for (const std::string door : {"Front", "Back"}) {
        EXPECT_TRUE(probe(door).other.is(object(door + "/Handle")));
        // The template's "peer: Door" still means the root of this copy, whatever name the scene
        // gave that root.
        EXPECT_TRUE(probe(door + "/Handle").peer.is(probe(door)));
        EXPECT_TRUE(probe(door + "/Handle").other.is(object("Player")));
    }
    EXPECT_TRUE(probe("Back").peer.is(probe("Door"))) << "the scene does not know the template's names";
    EXPECT_TRUE(probe("Door").other.is(object("Back/Handle")));
}

TEST_F(Templates, ASpawnedCopyIsPlacedWiredAndAwakeAtOnce) {
    load("[{name: Player, components: {Probe: {prefab: templates/door.yaml}}}]");
    const Probe& maker = probe("Player");
    // The first copy is there to mislead: when the second is wired, the world already holds a Door
    // and a Handle that a search of the whole world could find.
    maker.spawn(maker.prefab, Vec3(0));
    // Drops the messages of the scene and of the first copy, so the list checked below belongs to
    // the second spawn alone.
    infos.clear();
    Object& second = maker.spawn(maker.prefab, {5, 6, 0}, 90);
    // Both objects are created before either is enabled, and a parent comes before its child. The
    // lines are already there when spawn returns, without a frame having to pass.
    EXPECT_THAT(life(), ElementsAre("Door create", "Handle create", "Door enable", "Handle enable"));
    EXPECT_EQ(second.position(), Vec3(5, 6, 0));
    EXPECT_FLOAT_EQ(second.angle(), 90);
    const Ref<Probe> handle = second.descendant("Handle")->get<Probe>();
    EXPECT_EQ(handle->peer, second.get<Probe>());
    EXPECT_TRUE(handle->other.is(object("Player")));
}

TEST_F(Templates, OneMayNameItselfAsSomethingToSpawn) {
    // A prefab field refers to a template to be made later, so naming itself does not unfold
    // without end. A template that reaches itself through "use" is refused, as
    // ATemplateCycleIsFound shows.
    write("templates/cell.yaml", "{name: Cell, components: {Probe: {prefab: templates/cell.yaml}}}");
    load("[{use: templates/cell.yaml}]");
    EXPECT_TRUE(probe("Cell").spawn(probe("Cell").prefab, Vec3(0)).get<Probe>()->prefab);
}

std::vector<std::string> errorsOf(Stage& stage, std::string_view objects) {
    stage.kinds.add<Probe>();
    stage.writeScene("Test", objects);
    EXPECT_FALSE(stage.world().enterScene("Test"));
    EXPECT_THAT(stage.infos, IsEmpty()) << "nothing of a refused scene may run";
    return stage.takeErrors();
}

TEST(BadContent, EachFaultIsNamedWithItsFileAndLine) {
    // The left side is one object of the scene and the right side a part of its error. Numbers are
    // refused when they do not fit their type: 1e39 is beyond a float's largest value of about
    // 3.4e38, and 3000000000 is beyond 2147483647. "Player" matches 2 objects because the object
    // that refers to it has taken the same name as the one before it.
    const std::pair<std::string, std::string> cases[] = {
        {"{nam: A}", "an object has no key 'nam' (did you mean 'name'?)"},
        {"just words", "expected a map, not 'just words'"},
        {"{name: A, name: B}", "duplicate key 'name'"},
        {"{[a]: b}", "a key must be a plain name"},
        {"{name: \"\xFF\"}", "not UTF-8"},
        {"{name: A]", "illegal flow end"},
        {"&loop {children: [*loop]}", "this alias makes a cycle"},
        {std::string(5000, '[') + std::string(5000, ']'), "nested too deeply"},
        {"{children: {name: A}}", "expected a list, not a map"},
        {"{active: maybe}", "not 'maybe'"},
        {"{position: [1]}", "not a list of 1"},
        {"{position: [.nan, 0]}", "not '.nan'"},
        {"{rotation: inf}", "not 'inf'"},
        {"{scale: [1e39, 1]}", "not '1e39'"},
        {"{components: {Sprit: {}}}", "there is no component kind 'Sprit' (did you mean 'Sprite'?)"},
        {"{components: {Probe: {numbr: 1}}}", "Probe has no field 'numbr' (did you mean 'number'?)"},
        {"{components: {Probe: {number: 1.5}}}", "not '1.5'"},
        {"{components: {Probe: {number: 3000000000}}}", "not '3000000000'"},
        {"{components: {Probe: {text: [a]}}}", "not a list of 1"},
        {"{components: {TextMesh: {align: UperLeft}}}", "(did you mean 'UpperLeft'?)"},
        {"{components: {Probe: {other: Playr}}}", "there is no object 'Playr' (did you mean 'Player'?)"},
        {"{components: {Probe: {other: Player/Arm}}}", "there is no object 'Player/Arm'"},
        {"{name: Player, components: {Probe: {other: Player}}}", "'Player' matches 2 objects"},
        {"{components: {Probe: {peer: Player}}}", "'Player' has no Probe"},
        {"{use: templates/none.yaml}", "there is no file 'templates/none.yaml' in the pack"},
        {"{use: scenes}", "there is no file 'scenes'"},
        {"{components: {Sprite: {image: scenes/Test.yaml}}}", "is not a PNG or SVG"},
        {"{components: {AudioSource: {clip: scenes/Test.yaml}}}", "is not a WAV, OGG or FLAC"},
    };
    for (const auto& [object, error] : cases) {
        Stage stage;
        EXPECT_THAT(errorsOf(stage, "\n- {name: Player}\n- " + object),
                    ElementsAre(AllOf(StartsWith("scenes/Test.yaml:3: "), HasSubstr(error))));
    }
}

TEST(BadContent, SoundsThatTheMixerCannotPlayAreNamedWithTheirPlace) {
    struct Case {
        unsigned rate, channels;
        const char* error;
    };
    // 999 and 192001 lie one step outside the range that is allowed, and 2147483647 is the largest
    // signed 32-bit number. The loop further down shows that both ends, 1000 and 192000, are
    // themselves accepted.
    for (const auto& [rate, channels, error] : {
             Case{2'147'483'647, 2, "plays at 2147483647 Hz; the mixer plays 1000 to 192000 Hz"},
             Case{192'001, 1, "plays at 192001 Hz"},
             Case{999, 1, "plays at 999 Hz"},
             Case{0, 1, "plays at 0 Hz"},
             Case{48'000, 3, "has 3 channels; the mixer plays mono or stereo"},
             Case{48'000, 0, "has 0 channels"},
         }) {
        Stage stage;
        stage.writeSound("sounds/odd.wav", 0.1f, rate, channels);
        EXPECT_THAT(errorsOf(stage, "\n- {components: {AudioSource: {clip: sounds/odd.wav}}}"),
                    ElementsAre(StartsWith("scenes/Test.yaml:2: 'sounds/odd.wav' " + std::string(error))));
    }
    for (const unsigned rate : {1000u, 192'000u}) {
        Stage stage;
        stage.writeSound("sounds/fine.wav", 0.1f, rate, 2);
        EXPECT_NO_THROW(stage.load("[{components: {AudioSource: {clip: sounds/fine.wav}}}]")) << rate;
    }
}

// The size is pasted in as raw attributes, so a caller can add a viewBox or leave it empty. The
// default shape gives the picture something to draw where the shapes do not matter.
std::string svg(std::string_view size, std::string_view shapes = "<rect width=\"1\" height=\"1\"/>") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", size, shapes);
}

// Gives just the start of a PNG, up to its width and height, with no pixels. That is enough for
// tests that measure or refuse a picture by the size its header claims.
std::string png(std::uint32_t width, std::uint32_t height) {
    // The length is passed because the literal contains zero bytes, at which a plain C string
    // would end. The 16 bytes are 8 of signature, 4 of chunk length and 4 of chunk type.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        // PNG stores numbers with the highest byte first, so 8192, which is 0x2000, becomes the
        // bytes 00 00 20 00.
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift & 255);
    }
    return header;
}

// A shape of that many long lines, each crossing the others.
std::string tangle(int lines) {
    std::string data = "M0,0";
    for (int line = 0; line < lines; ++line)
        data += line % 2 ? " L100,0" : fmt::format(" L{},100", line % 97);
    return fmt::format(R"(<path d="{}"/>)", data);
}

// A count of zero or less gives an empty text.
std::string repeated(std::string_view shape, int count) {
    std::string shapes;
    for (; count > 0; --count) shapes += shape;
    return shapes;
}

// The id is fixed, so a shape paints with this gradient by naming url(#g).
std::string gradient(int stops) {
    return R"(<linearGradient id="g">)" + repeated(R"(<stop offset="1"/>)", stops) + "</linearGradient>";
}

TEST(BadContent, PicturesAreMeasuredInTheirOwnUnits) {
    // Units convert at 96 pixels to the inch: 400 cm is 400 / 2.54 * 96, about 15118.11, while
    // 72pt and 6pc are an inch each, and an em counts as 16. Percentages are taken of the viewBox,
    // so 50% of 200 is 100. An unknown unit in the width makes both sides come from the viewBox,
    // even though the height of 3 could be read.
    const std::pair<std::string, Vec2> cases[] = {
        {svg(R"(width="400cm" height="1in")"), {15118.11f, 96}},
        {svg(R"(width=" 72pt" height="6pc" viewBox="0 0 1 1")"), {96, 96}},
        {svg(R"(width="10mm" height="2em")"), {37.795277f, 32}},
        {svg(R"(width="100%" height="50%" viewBox="0 0 300 200")"), {300, 100}},
        {svg(R"(width="3furlongs" height="3" viewBox="-5 -5 20 10")"), {20, 10}},
        {png(8192, 2048), {8192, 2048}},
    };
    for (const auto& [text, size] : cases) {
        Stage stage;
        // An SVG begins with a tag and a PNG does not, so the first character picks the file name.
        const std::string file = text.starts_with('<') ? "art/a.svg" : "art/a.png";
        stage.write(file, text);
        // Doubled braces come out of fmt as single ones, and the empty pair inside them takes the
        // file name.
        stage.load(fmt::format("\n- {{name: A, components: {{Sprite: {{image: {}}}}}}}", file));
        EXPECT_EQ(stage.get<Sprite>("A").image->size, size) << text;
    }
}

// Limits apply to the sides, the pixels, the file's length, and the work of drawing: shapes,
// lines, dashes, gradient stops, gradient lookups and nesting. Some are totals over the picture,
// so many modest shapes are refused as one huge shape is.
TEST(BadContent, APictureBeyondItsBoundsIsRefused) {
    // Several cases sit just past a limit. 16384 by 1025 is 16793600 pixels, while 16384 by 1024
    // would be exactly 16777216. The text ".1.9.9.1" holds four numbers without separators, thus
    // two lines, and 5000 of them make 10000. 101 shapes with 1000 stops make 101000. The lookups
    // are 3000 shapes times 100 gradients times 34 searches, as the gradient that refers to itself
    // is followed a bounded number of times. 64 groups, the svg element and the rect nest 66 deep.
    const std::pair<std::string, std::string> cases[] = {
        {svg(R"(width="500cm" height="1")"),
         "is 18897.639 by 1 pixels, and a picture may be at most 16384 a side"},
        {svg(R"(width="100%" height="100%" viewBox="0 0 1e6 10")"), "a picture may be at most 16384 a side"},
        {svg(R"(width="0" height="-4")"), "is not a PNG or SVG picture of a usable size"},
        {png(16384, 16384), "a PNG may have at most 16777216 (4096 by 4096)"},
        {png(16384, 1025), "a PNG may have at most"},
        {svg(R"(width="64" height="64")", repeated("<rect width=\"1\" height=\"1\"/>", 10'001)),
         "has 10001 shapes, and a picture may have at most 10000"},
        {svg(R"(width="64" height="64")", tangle(10'000)), "has shapes too intricate to draw in time"},
        {svg(R"(width="64" height="64")", repeated(tangle(1'000), 20)), "too intricate"},
        {svg(R"(width="64" height="64")", "<path d=\"M0,0L" + repeated(".1.9.9.1", 5'000) + "\"/>"),
         "too intricate"},
        {svg("") + std::string(5 << 20, ' '), "is over 4 MB"},
        // Each dash of a stroke is drawn as a shape's worth of ends, whether the pattern is the element's
        // own, in its style or its group's.
        {svg(R"(width="64" height="64")",
             R"(<path d="M0,0 L64,0 64,64 0,64 Z" stroke="red" stroke-dasharray="0.001"/>)"),
         "dashes in its strokes, and a picture may have at most 100000"},
        {svg(R"(width="64" height="64")",
             R"(<circle cx="32" cy="32" r="30" style="stroke: red; stroke-dasharray: .001"/>)"),
         "dashes in its strokes"},
        {svg(R"(width="64" height="64")",
             R"(<g stroke="red" stroke-dasharray="0.001 0.001"><rect width="64" height="64"/><line x2="64"/></g>)"),
         "dashes in its strokes"},
        // A stroke as wide as the picture rounds each of its turns with a hundred lines.
        {svg(R"(width="4096" height="4096")",
             "<path d=\"M0,0" + repeated(" L4096,1 L0,0", 500) + R"(" stroke="red" stroke-width="4096"/>)"),
         "too intricate"},
        {svg(R"(width="64" height="64")",
             gradient(1001) + R"svg(<rect width="64" height="64" fill="url(#g)"/>)svg"),
         "has a gradient of 1001 stops, and one may have at most 1000"},
        // Each shape copies all the stops of its gradient, which gathers every stop that follows it.
        {svg(R"(width="64" height="64")",
             R"(<linearGradient id="g"/>)" + repeated("<stop/>", 1000) +
                 repeated(R"svg(<rect width="1" height="1" fill="url(#g)"/>)svg", 101)),
         "paints 101000 gradient stops in all"},
        // Each shape's gradient is looked for among them all, and again for each that one takes its stops
        // from.
        {svg(R"(width="64" height="64")",
             repeated(R"(<linearGradient id="g" xlink:href="#g"/>)", 100) +
                 repeated(R"svg(<rect width="1" height="1" fill="url(#g)"/>)svg", 3000)),
         "paints its shapes from gradients looked for 10200000 times, and a picture may look for them at "
         "most "
         "10000000 times"},
        {svg(R"(width="64" height="64")", repeated("<g>", 64) + "<rect/>" + repeated("</g>", 64)),
         "nests its elements 66 deep, and a picture may nest them at most 64"},
    };
    for (const auto& [text, error] : cases) {
        Stage stage;
        const std::string file = text.starts_with('<') ? "art/a.svg" : "art/a.png";
        stage.write(file, text);
        // The place given is the scene's line that names the picture, not a place inside the
        // picture.
        EXPECT_THAT(
            errorsOf(stage, fmt::format("\n- {{name: A, components: {{Sprite: {{image: {}}}}}}}", file)),
            ElementsAre(AllOf(StartsWith("scenes/Test.yaml:2: 'art/a."), HasSubstr(error))));
    }
}

TEST(BadContent, APictureOfManyShapesIsDecodedSmallerAndOneOfFewAtItsOwnSize) {
    // The expected sizes fit a total of about 100 million pixels summed over the shapes. 50 shapes
    // leave 2 million for one, a side of 1414. 1000 shapes with both fill and stroke count as
    // 2000, which leaves 50000, a side of 224. The flag tells this apart from shrinking for size
    // alone: 16384 by 8192 becomes 4096 by 2048 and the flag stays false.
    const std::tuple<std::string, glm::ivec2, bool> cases[] = {
        {svg(R"(width="1080" height="1044")",
             tangle(500) + repeated("<rect width=\"1080\" height=\"1044\"/>", 40)),
         {1080, 1044},
         false},
        {svg(R"(width="16384" height="8192")"), {4096, 2048}, false},
        {svg(R"(width="4096" height="4096")",
             repeated(R"(<rect width="4096" height="4096" opacity="0.1"/>)", 50)),
         {1414, 1414},
         true},
        {svg(R"(width="4096" height="4096")",
             repeated(R"(<rect width="4096" height="4096" stroke="red"/>)", 1000)),
         {224, 224},
         true},
        // A style that neither blends nor strokes adds no shape, and a stroke adds points to its shape alone.
        {svg(R"(width="4096" height="4096")",
             repeated(R"(<rect width="4096" height="4096" style="fill: #0f0"/>)", 50)),
         {1414, 1414},
         true},
        {svg(R"(width="64" height="64")", tangle(2000) + R"(<rect width="1" height="1" stroke="red"/>)"),
         {64, 64},
         false},
    };
    for (const auto& [text, decoded, tooManyShapes] : cases) {
        Stage stage;
        stage.write("art/a.svg", text);
        stage.load("\n- {name: A, components: {Sprite: {image: art/a.svg}}}");
        const ImageFile& image = *stage.get<Sprite>("A").image;
        // A text here can run to many thousands of characters, so a failure prints just its
        // beginning.
        EXPECT_EQ(image.decoded, decoded) << text.substr(0, 200);
        EXPECT_EQ(image.tooManyShapes, tooManyShapes) << text.substr(0, 200);
    }
}

TEST(BadContent, ThePicturesOfASceneAndOfTheTemplatesItMayCreateHaveABudget) {
    // A picture of 4096 by 4096 at 4 bytes a pixel takes 67108864 bytes. Three come to about 201
    // million and fit. The fourth makes 268435456, which the message gives as 269 MB.
    Stage stage;
    for (int i = 0; i < 4; ++i)
        stage.write(fmt::format("art/{}.svg", i), svg(R"(width="4096" height="4096")"));
    stage.write("skins/plain.yaml", "label: {background: art/3.svg}");
    stage.write("shot.yaml", "components: {Sprite: {image: art/2.svg}}");
    stage.writeScene("First", "[{components: {DisableAllSound: {DefaultGUISkin: skins/plain.yaml}}}]");
    // Each picture takes 64 MB decoded. One named twice is decoded once, and the skin, read for the first
    // scene, brings its picture with it.
    stage.kinds.add<Probe>();
    stage.writeScene("Test", R"(
                       - {components: {Sprite: {image: art/0.svg}}}
                       - {components: {Sprite: {image: art/1.svg}}}
                       - {components: {Sprite: {image: art/1.svg}}}
                       - {components: {DisableAllSound: {DefaultGUISkin: skins/plain.yaml}, Probe: {prefab: shot.yaml}}})");
    // First has to be entered before Test: otherwise Test would read the skin itself, and nothing
    // would show that a skin read earlier still counts against the budget.
    EXPECT_TRUE(stage.world().enterScene("First"));
    EXPECT_FALSE(stage.world().enterScene("Test"));
    // The picture that goes over is the one in the template to spawn, so the error names that
    // template's file and not the scene's.
    EXPECT_THAT(
        stage.takeErrors(),
        ElementsAre("shot.yaml:1: 'art/2.svg' takes the pictures of the scene to 269 MB decoded, and a "
                    "scene's may take at most 256 MB"));
}

TEST(BadContent, AllErrorsComeAtOnceWithThoseOfTemplatesToSpawn) {
    Stage stage;
    stage.write("shot.yaml", "name: Shot\ncomponents: {Probe: {other: Nobody}}");
    // The bad number and the prefab stand in the same Probe, so this also shows that a faulty
    // field does not stop the others from being read. The scene's own errors come before those of
    // the template.
    EXPECT_THAT(errorsOf(stage, R"(
                  - {tagg: x}
                  - {components: {Probe: {number: many, prefab: shot.yaml}}})"),
                ElementsAre(StartsWith("scenes/Test.yaml:2: "), StartsWith("scenes/Test.yaml:3: "),
                            StartsWith("shot.yaml:2: there is no object 'Nobody'")));
}

TEST(BadContent, AnUnclosedQuoteDoesNotSwallowTheRestOfTheFile) {
    Stage stage;
    // An open quote may run on over the following lines in YAML. The test asks for exactly one
    // error in the scene's file and leaves open which line it names.
    EXPECT_THAT(errorsOf(stage, "\n- name: \"A\n- name: B\n"), ElementsAre(StartsWith("scenes/Test.yaml:")));
}

TEST(BadContent, ATemplateCycleIsFound) {
    Stage stage;
    stage.write("a.yaml", "children: [{use: b.yaml}]");
    stage.write("b.yaml", "name: B\nuse: a.yaml");
    EXPECT_THAT(errorsOf(stage, "[{use: a.yaml}]"),
                ElementsAre("b.yaml:2: 'a.yaml' uses itself: that is a cycle"));
}

TEST(BadContent, AliasesCannotMultiplyWithoutBound) {
    std::string objects = "\n- &n0 {}";
    // Each object has the one before it twice as a child, so 40 short lines would unfold the last
    // one into 2^39 objects at its lowest level alone.
    for (int n = 1; n < 40; ++n) objects += fmt::format("\n- &n{0} {{children: [*n{1}, *n{1}]}}", n, n - 1);
    Stage stage;
    EXPECT_THAT(errorsOf(stage, objects), ElementsAre(HasSubstr("aliases repeat too much")));
}

TEST(BadContent, TemplatesCannotMultiplyWithoutBoundEvenAsOverrides) {
    Stage stage;
    std::string chain = "{name: A, children: [{name: A}]}";
    // Each of these files lists ten children that use the next file, so t0 leads to 10^12 uses of
    // t12. Each turn also wraps the chain in one more object named A, which makes it 14 deep, so
    // that the overrides find inherited objects to land on instead of adding new ones.
    for (int n = 0; n < 12; ++n) {
        const std::vector<std::string> overrides(10, fmt::format("{{name: A, use: t{}.yaml}}", n + 1));
        stage.write(fmt::format("t{}.yaml", n), fmt::format("children: [{}]", fmt::join(overrides, ", ")));
        chain = fmt::format("{{name: A, children: [{}]}}", chain);
    }
    stage.write("t12.yaml", "{}");
    stage.write("chain.yaml", chain);
    EXPECT_THAT(errorsOf(stage, "[{use: chain.yaml, children: [{name: A, use: t0.yaml}]}]"),
                ElementsAre(HasSubstr("too many objects")));
}

TEST_F(Templates, AnOverrideChangesTheNearestObjectOfItsName) {
    // Three objects are called Hand, and the one directly below Arm is a level nearer to the root
    // than the others. The two Eyes are equally near, so neither can be preferred.
    write("templates/rig.yaml", R"(
      children:
        - {name: Arm, children: [{name: Hand, children: [{name: Hand}]}]}
        - {name: Leg, children: [{name: Knee, children: [{name: Hand}]}]}
        - {name: Twins, children: [{name: Eye}, {name: Eye}]})");
    writeScene("Eyes", "[{use: templates/rig.yaml, children: [{name: Eye}]}]");
    // The entries are applied in order: the second adds Wrist below Arm, and the third then finds
    // it there and tags it instead of adding another at the root.
    load(R"(
      - use: templates/rig.yaml
        children:
          - {name: Hand, tag: near}
          - {name: Arm, children: [{name: Wrist}]}
          - {name: Wrist, tag: added})");
    EXPECT_EQ(object("Arm/Hand").tag(), "near");
    EXPECT_EQ(object("Arm/Hand/Hand").tag(), "");
    EXPECT_EQ(object("Leg/Knee/Hand").tag(), "");
    EXPECT_EQ(object("Arm/Wrist").tag(), "added") << "what the list has added below is found as well";

    // A tie is an error rather than a choice of the first match, which would change the wrong
    // object without notice.
    EXPECT_FALSE(world().enterScene("Eyes"));
    EXPECT_THAT(takeErrors(), ElementsAre("scenes/Eyes.yaml:1: the template has 2 objects of this name"));
}

// The first item is spelt apart from the rest so that it can define an anchor for the others to
// repeat: "&s {}", "*s" and 3 give [&s {}, *s, *s]. A count below 1 still gives the first item.
std::string repeatedList(std::string_view first, std::string_view then, int count) {
    std::string list = fmt::format("[{}", first);
    for (int n = 1; n < count; ++n) fmt::format_to(std::back_inserter(list), ", {}", then);
    return list + "]";
}

// "0, 1, 2" as `pattern` spells each number.
std::string numbered(std::string_view pattern, int count) {
    std::string list;
    for (int n = 0; n < count; ++n) {
        if (n > 0) list += ", ";
        // The pattern is a parameter, so fmt cannot check it while compiling and has to be told
        // so. A pattern may use the number more than once by writing {0}.
        fmt::format_to(std::back_inserter(list), fmt::runtime(pattern), n);
    }
    return list;
}

TEST(BadContent, LoadingTakesTimeInProportionToWhatAFileMakes) {
    // Each of these took minutes under the sanitizers, while every override searched all that it inherited,
    // the n-th component of a kind was counted from the first, each field, curve or state was merged by a
    // search of those before it, and every misspelt name was compared with all the names it might have been.
    const std::pair<std::string, std::string> files[] = {
        {"t4.yaml", "{}"},
        {"fan.yaml", "children: [{use: t0.yaml}, {name: Z, children: [{name: zz}]}]"},
        {"overridden.yaml",
         "{use: fan.yaml, children: " +
             repeatedList("&z {name: zz, components: {Probe: {other: Nobody}}}", "*z", 88'000) + "}"},
        {"clips/a.yaml", "curves: {" + numbered("Sprit{}.x: 0", 60'000) + "}"},
        {"animators/a.yaml", "states: {" + numbered("s{0}: {{transitions: [{{to: s{0}}}]}}", 25'000) +
                                 ", last: {transitions: [{to: Nowhere}]}}"},
        {"crowd.yaml",
         "children: " + repeatedList("&n {components: {Probe: {other: Nobody}}}", "*n", 16'000)},
        {"sprites.yaml", "components: {Sprite: " + repeatedList("&s {}", "*s", 200'001) + "}"},
    };
    // The error here is the last one expected. Where a file has more faults than are shown, that
    // is the count of the rest: 40 are listed, so 70000 unknown fields leave 69960.
    const std::pair<std::string, std::string> cases[] = {
        {"\n- components: {Probe: {prefab: overridden.yaml}}",
         "overridden.yaml:1: there is no object 'Nobody'"},
        {"\n- components: {Probe: {prefab: sprites.yaml}}", "sprites.yaml:1: there are too many components"},
        {"\n- components: {Probe: {" + numbered("f{}: 0", 70'000) + "}}",
         "scenes/Test.yaml: ... and 69960 more errors"},
        {"\n- components: {" + numbered("Kind{}: {{}}", 50'000) + "}",
         "scenes/Test.yaml: ... and 49960 more errors"},
        {"\n- components: {ClipPlayer: {clips: {A: clips/a.yaml}}}",
         "clips/a.yaml: ... and 59960 more errors"},
        {"\n- components: {Animator: {controller: animators/a.yaml}}",
         "animators/a.yaml:1: there is no state 'Nowhere'"},
        {"\n- components: {Probe: {prefab: crowd.yaml}}", "crowd.yaml:1: there is no object 'Nobody'"},
    };
    for (const auto& [objects, error] : cases) {
        Stage stage;
        for (int level = 0; level < 4; ++level) {
            stage.write(fmt::format("t{}.yaml", level),
                        "children: " + repeatedList(fmt::format("{{use: t{}.yaml}}", level + 1),
                                                    fmt::format("{{use: t{}.yaml}}", level + 1), 10));
        }
        for (const auto& [file, text] : files) stage.write(file, text);
        // A steady clock is not moved by changes to the system's time, which could otherwise make
        // the loading look shorter or longer than it was.
        const auto began = std::chrono::steady_clock::now();
        const auto errors = errorsOf(stage, objects);
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(60)) << error;
        // Stops the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors.back(), StartsWith(error));
    }
}

TEST(BadContent, AFileShowsAScreenfulOfErrorsAndCountsTheRest) {
    std::vector<std::string> fields;
    for (int n = 0; n < 45; ++n) fields.push_back(fmt::format("f{}: 0", n));
    Stage stage;
    stage.write("shared.yaml", "components: {Probe: {a: 0, b: 0}}");
    const auto errors = errorsOf(
        stage,
        fmt::format("[{{use: shared.yaml}}, {{components: {{Probe: {{{}}}}}}}]", fmt::join(fields, ", ")));
    // Two errors of shared.yaml, 40 of the scene and the line that counts the rest make 43. The
    // limit is kept for each file, so the two of shared.yaml take nothing from the scene's 40. The
    // test stops on a wrong size because the lines below index into the list.
    ASSERT_EQ(errors.size(), 2 + ErrorList::kMostShownPerFile + 1);
    EXPECT_THAT(errors[1], StartsWith("shared.yaml:1: Probe has no field 'b'"));
    EXPECT_THAT(errors[2 + 39], HasSubstr("no field 'f39'"));
    EXPECT_EQ(errors.back(), "scenes/Test.yaml: ... and 5 more errors");
}

TEST(BadContent, ASceneIsRefusedIfItWouldFillTheWorldPastItsMost) {
    // Five templates of a few bytes fan out to ten thousand bodies.
    Stage stage;
    // Levels 0 to 3 each use the next one ten times, so t0 makes 1 + 10 + 100 + 1000 + 10000 =
    // 11111 objects. With Player that is the 11112 of the message.
    for (int level = 0; level < 4; ++level) {
        const std::vector<std::string> uses(10, fmt::format("{{use: t{}.yaml}}", level + 1));
        stage.write(fmt::format("t{}.yaml", level), fmt::format("children: [{}]", fmt::join(uses, ", ")));
    }
    stage.write("t4.yaml", "components: {RigidBody: {}, BoxCollider: {}}");
    std::string most;
    for (std::size_t n = 0; n < World::kMostObjects; ++n) most += "\n- {}";
    stage.writeScene("Most", most);
    stage.writeScene("Keeper", "[{name: Kept}]");
    EXPECT_THAT(
        errorsOf(stage, "\n- {name: Player}\n- use: t0.yaml"),
        ElementsAre("scenes/Test.yaml:3: with this object the scene makes 11112 objects, and the world "
                    "holds 2000 at most"));

    // Exactly 2000 objects still fit, which also shows that the scene refused before left nothing
    // behind to be counted.
    EXPECT_TRUE(stage.world().enterScene("Most"));
    EXPECT_TRUE(stage.world().enterScene("Keeper"));
    // Must come while Keeper is the current scene. Now one object stays on, and the same scene
    // that fitted before is one too many, which shows at its last object.
    stage.object("Kept").keepAcrossScenes();
    EXPECT_FALSE(stage.world().enterScene("Most"));
    EXPECT_THAT(stage.takeErrors(),
                ElementsAre("scenes/Most.yaml:2001: with this object the scene makes 2000 "
                            "objects, and the world holds 2000 at most, 1 of them kept "
                            "from the scene before"));
}

TEST(BadContent, ASceneIsRefusedIfItsComponentsWouldFillTheWorldPastItsMost) {
    // One object of a few bytes for each component, laid by alias.
    const auto sprites = [](std::size_t count) {
        // The components sit on one object, so the limit on objects is far off and it is the one
        // on components that refuses the scene.
        return "{components: {Sprite: " + repeatedList("&s {}", "*s", static_cast<int>(count)) + "}}";
    };
    Stage stage;
    stage.writeScene("Most", "\n- " + sprites(World::kMostComponents));
    stage.writeScene("Keeper", "[{name: Kept, components: {Sprite: {}}}]");
    EXPECT_THAT(
        errorsOf(stage, "\n- {name: Player, components: {Sprite: {}}}\n- " + sprites(World::kMostComponents)),
        ElementsAre("scenes/Test.yaml:3: with this object the scene makes 10001 components, and the "
                    "world holds 10000 at most"));

    EXPECT_TRUE(stage.world().enterScene("Most"));
    EXPECT_TRUE(stage.world().enterScene("Keeper"));
    // Kept brings its one Sprite along, so the 10000 of Most no longer fit, though they did when
    // the world had nothing to carry over.
    stage.object("Kept").keepAcrossScenes();
    EXPECT_FALSE(stage.world().enterScene("Most"));
    EXPECT_THAT(stage.takeErrors(),
                ElementsAre("scenes/Most.yaml:2: with this object the scene makes 10000 components, and the "
                            "world holds 10000 at most, 1 of them kept from the scene before"));
}

TEST(BadContent, NoPathLeavesThePack) {
    const TemporaryFolder folder;
    // The folder's name begins with that of the pack, so comparing the paths as plain text would
    // take pack-private for a part of pack. The file itself is valid YAML, so a refusal cannot be
    // due to its content.
    folder.write("pack-private/secret.yaml", "{}");
    folder.write("pack/scenes/Hall.yaml", "");
    const auto secret = folder.path() / "pack-private/secret.yaml";
    std::filesystem::create_symlink(secret, folder.path() / "pack/link.yaml");
    std::filesystem::create_directory_symlink(secret.parent_path(), folder.path() / "pack/linked");

    const Kinds kinds;
    Pack pack(folder.path() / "pack", kinds);
    // Going up is allowed as long as the path ends inside the pack.
    EXPECT_TRUE(pack.locate("scenes/../scenes/Hall.yaml"));
    // The four ways out are a climb by "..", a link to a file, a link to a folder on the way, and
    // an absolute path.
    for (const char* path :
         {"../pack-private/secret.yaml", "link.yaml", "linked/secret.yaml", secret.c_str()}) {
        EXPECT_FALSE(pack.locate(path)) << path;
    }

    const Document scene("scenes/Hall.yaml", "\nuse: ../pack-private/secret.yaml");
    ContentReader reader(pack);
    EXPECT_FALSE(reader.document(*scene.root()->find("use")));
    // The error has the same words as for a file that does not exist, so content cannot learn from
    // it what lies outside the pack.
    EXPECT_THAT(
        reader.errors(),
        ElementsAre("scenes/Hall.yaml:2: there is no file '../pack-private/secret.yaml' in the pack"));
}

TEST(BadContent, ThePacksOwnFilesAreChecked) {
    Stage stage;
    stage.writeScene("Hall");
    // Scenes are known by file name without their folder, so this one collides with the Hall
    // written before it.
    stage.writeScene("more/Hall");
    stage.write("game.yaml", "start: Hal");
    stage.write("sounds.yaml", "wind: {volum: 1}");
    // Asking for the world is enough to have the pack's own files checked; no scene is entered
    // here.
    stage.world();
    EXPECT_THAT(stage.takeErrors(),
                ElementsAre(HasSubstr("the same scene name"),
                            "game.yaml:1: there is no scene 'Hal' (did you mean 'Hall'?)",
                            "sounds.yaml:1: Cue has no field 'volum' (did you mean 'volume'?)"));
}

}  // namespace
}  // namespace gloam
