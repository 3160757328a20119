/*
 * Drives the retained UI as a player would: a scene is opened, fingers press, move and lift at UI
 * coordinates, and a frame runs after each step so that the events are delivered. UiWitness
 * records the events and calls that reach it, and the tests compare that record, the draw list or
 * the component values. The last test loads faulty click actions and checks the errors reported
 * for them.
 */
#include "support/stage.h"

namespace gloam {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Writes down what happens to it.
class UiWitness : public Component {
public:
    std::vector<int> numbers;
    // Listing the field lets scenes fill it and lets 'set' actions reach single elements, as in
    // numbers[1].
    GLOAM_FIELDS(numbers)

    void Note(int number) { seen += fmt::format("{} ", number); }
    GLOAM_METHODS(Note)

    void onUiEvent(UiEvent event) override {
        // The names must stay in the order of UiEvent's values, because the event is used as the
        // index; at() throws if a value has no name here.
        constexpr std::array kNames{"Enter ", "Exit ", "Down ", "Up ", "Click ", "Select "};
        seen += kNames.at(static_cast<std::size_t>(event));
    }
    std::string seen;
};

class RetainedUi : public testing::Test, public Stage {
protected:
    // The kind has to be known before a scene that uses it is loaded, so it is added in the
    // constructor and not in a test.
    RetainedUi() { kinds.add<UiWitness>(); }

    // Twice as wide as the UI's own screen, and as high.
    void open(std::string_view objects) {
        load(objects);
        world().screen().setResolution(1600, 480);
        frames();
    }
    // UI coordinates start at the centre with y up. The window is 1600 wide for 800 UI units, so x
    // counts double and y does not: (100, 40) becomes (1000, 280).
    static Vec2 pixel(float x, float y) { return {800 + 2 * x, 240 + y}; }
    void press(float x, float y, int finger = 0) {
        world().input().fingerDown(finger, pixel(x, y));
        frames();
    }
    void move(float x, float y) {
        world().input().fingerMove(0, pixel(x, y));
        frames();
    }
    void release(int finger = 0) {
        world().input().fingerUp(finger);
        frames();
    }
    void tap(float x, float y) {
        press(x, y);
        release();
    }
    // Reading empties the record, so each check sees only what came in since the one before.
    std::string seen(std::string_view who) { return std::exchange(get<UiWitness>(who).seen, {}); }
};

TEST_F(RetainedUi, DrawsByOrderWhereTheObjectIs) {
    open(R"(
  - {name: Top, position: [100, 40], scale: [2, 1], components: {UiImage: {size: [50, 20], order: 1}}}
  - {name: Words, components: {UiText: {text: Hello}}}
  - {name: Hidden, active: false, components: {UiImage: }})");
    const auto& items = world().drawList().items;
    ASSERT_EQ(items.size(), 2u);
    // Words comes first although Top is listed before it, because Top has order 1. The draw list
    // counts y downwards, unlike the pixels used for input.
    EXPECT_EQ(items[0].plane.corner, Vec3(640, 220, 0));
    EXPECT_EQ(items[0].plane.across, Vec3(2, 0, 0));
    // The centre is at (1000, 200) with y down. The width is 50 * 2 for the object's scale * 2 for
    // the screen = 200, the height is 20, and half of each is taken off.
    EXPECT_EQ(items[1].plane.corner, Vec3(900, 190, 0));
    EXPECT_EQ(items[1].plane.across, Vec3(200, 0, 0));
    EXPECT_EQ(items[1].plane.down, Vec3(0, 20, 0));
    EXPECT_EQ(world().ui().screenPoint(get<UiImage>("Top")), pixel(100, 40));
}

TEST_F(RetainedUi, AFrameDrawsABoundedAmountOfTextAndWarnsOnce) {
    // A megabyte in one unbroken line, one byte out of step with its two-byte letters, and a text after it.
    std::string line = "a";
    for (int i = 0; i < 500'000; ++i) line += "\u0436";
    open(fmt::format(R"(
  - {{name: Long, components: {{UiText: {{text: "{}", size: [300, 40]}}}}}}
  - {{name: After, position: [0, 100], components: {{UiText: {{text: after}}}}}})",
                     line));
    frames(2);
    const DrawList& list = world().drawList();
    // The first is cut before a letter that would not fit whole, and the second to the one byte left.
    ASSERT_EQ(list.texts.size(), 2u);
    const std::string_view first = list.string(list.texts[0].text);
    // The line holds one byte and then pairs, so a cut between letters always falls on an odd
    // size: 65535 of the 65536 bytes are used and one is left over.
    EXPECT_EQ(first.size(), DrawList::kMostCharacters - 1);
    EXPECT_TRUE(first.ends_with("\u0436"));
    EXPECT_EQ(list.string(list.texts[1].text), "a");
    const std::string warning = "its text is cut short: a frame draws 64 KiB of text at most";
    // Several frames have been drawn by now, yet each text is reported once.
    EXPECT_THAT(warnings, ElementsAre("Test: Long:UiText: " + warning, "Test: After:UiText: " + warning));
}

TEST_F(RetainedUi, AClickRunsTheActionsAndThenTheListeners) {
    open(R"(
  - name: Button
    components:
      UiWitness:
      UiButton:
        onClick:
          - {call: "Log:UiWitness.Note", with: 1}
          - {set: "Log:UiWitness.numbers[1]", to: 7}
          - {set: "Log:active", to: false}
          - {call: "Log:UiWitness.Note", with: 2}
  - {name: Log, components: {UiWitness: {numbers: [0, 0]}}})");
    UiWitness& log = get<UiWitness>("Log");
    get<UiButton>("Button").listen(log, [&] { log.Note(3); });
    tap(0, 0);
    EXPECT_EQ(seen("Button"), "Enter Down Select Up Click ");
    // The third action switches Log off, so the call with 2 is skipped. The listener still runs,
    // which is why 3 follows 1.
    EXPECT_EQ(seen("Log"), "1 3 ");
    EXPECT_THAT(log.numbers, ElementsAre(0, 7));

    press(0, 0);
    move(300, 0);
    release();
    // The first finger still hovers after the tap, so there is no second Enter. Lifting it away
    // from the button gives an Up but no Click.
    EXPECT_EQ(seen("Button"), "Down Exit Up ");
    get<UiButton>("Button").interactable = false;
    tap(0, 0);
    EXPECT_EQ(seen("Log"), "");

    get<UiButton>("Button").interactable = true;
    // The listener refers to a component of Log, so it must not run once Log is gone. The tap has
    // to pass without touching it.
    object("Log").destroy();
    tap(0, 0);
}

TEST_F(RetainedUi, ThePointerGoesToTheTopmostElementThatTakesIt) {
    open(R"(
  - name: Button
    rotation: 90
    components: {UiButton: {size: [200, 40], onClick: [{call: "Log:UiWitness.Note"}]}}
    children: [{name: Icon, position: [0, -200], components: {UiImage: {size: [20, 20]}}}]
  - {name: Caption, components: {UiText: }}
  - {name: Shield, position: [0, 80], components: {UiImage: }}
  - {name: Log, components: {UiWitness: }})");
    // Turned by 90 degrees the button is 40 wide and 200 high, so (0, -90) hits and (60, 0)
    // misses. Caption lets the pointer through while Shield stops it. Icon's offset (0, -200)
    // turns into (200, 0), and a press on it reaches the button above it in the hierarchy.
    const std::tuple<float, float, bool> cases[] = {
        {0, 0, true}, {0, -90, true}, {60, 0, false}, {0, 80, false}, {200, 0, true}};
    for (const auto& [x, y, clicks] : cases) {
        tap(x, y);
        EXPECT_EQ(!seen("Log").empty(), clicks) << x << ", " << y;
    }
}

TEST_F(RetainedUi, EveryFingerCanPress) {
    open(R"(
  - {name: Left, position: [-200, 0], components: {UiImage: , UiButton: }}
  - {name: Right, position: [200, 0], components: {UiImage: , UiWitness: }})");
    press(-200, 0);
    press(200, 0, 1);
    release(1);
    // A second finger leaves as soon as it is lifted, so its record ends with Exit.
    EXPECT_EQ(seen("Right"), "Enter Down Up Click Exit ");
    EXPECT_LT(world().drawList().items.at(0).color.r, 0.8f) << "the first finger still holds its button";
}

TEST_F(RetainedUi, AButtonShadesTheLabelsBelowIt) {
    open(R"(
  - name: Plate
    components: {UiImage: {size: [200, 40]}, UiButton: {size: [200, 40], hoverColor: [1, 0.5, 0.25, 1]}}
    children: [{name: Label, children: [{name: Words, components: {UiText: {text: Go}}}]}])");
    const auto colors = [&] {
        std::vector<Color> found;
        for (const auto& item : world().drawList().items) found.push_back(item.color);
        return found;
    };
    ASSERT_EQ(colors().size(), 2u);
    // Label has no component of its own, so the shade has to travel past it to reach Words.
    EXPECT_EQ(colors()[1], Color::white());
    world().input().hover(pixel(0, 0));
    frames();
    for (const Color& color : colors()) EXPECT_EQ(color, (Color{1, 0.5f, 0.25f, 1}));
    press(0, 0);
    EXPECT_LT(colors()[1].r, 0.8f) << "held, the label darkens with its plate";
}

TEST_F(RetainedUi, ASliderFollowsTheDragWithinItsRange) {
    open(R"(
  - name: Slider
    components: {UiSlider: {size: [200, 20], min: 1, max: 5, onChange: [{call: "Log:UiWitness.Note"}]}}
  - {name: Log, components: {UiWitness: }})");
    press(50, 0);
    frames(3);
    // The track runs from -100 to 100, so 50 is three quarters of the way: 1 + 0.75 * 4 = 4.
    EXPECT_FLOAT_EQ(get<UiSlider>("Slider").value, 4);
    move(-300, 100);
    release();
    EXPECT_FLOAT_EQ(get<UiSlider>("Slider").value, 1);
    // One call for the press and one for the drag; the idle frames add none. Without 'with' the
    // method gets 0, not the slider's value.
    EXPECT_EQ(seen("Log"), "0 0 ");
}

TEST(UiActions, AFaultyOneIsALoadError) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({call: "Nobody:UiWitness.Note"})", "no object 'Nobody'"},
        {R"({call: "A:Sprite.Note"})", "A has no 'Sprite'"},
        {R"({call: "A:UiWitness.Not"})", "did you mean 'Note'"},
        {R"({call: "A:UiWitness.Note", with: word})", "cannot take"},
        {R"({call: "A:UiWitness.Note", to: 1})", "no key 'to'"},
        {R"({call: Note})", "Object:Kind.Method"},
        {R"({set: "A:active"})", "'set' and 'to'"},
        {R"({set: "A:active", to: 3})", "cannot be set to 3"},
        {R"({set: "A:UiWitness.numbers[0]", to: 3})", "no [0]"},
    };
    for (const auto& [action, problem] : cases) {
        // A fresh stage for each case keeps errors and scenes from running into the next one.
        Stage stage;
        stage.kinds.add<UiWitness>();
        // The leading line break puts the object on the second line, which is the line the error
        // must name.
        stage.writeScene(
            "Bad", fmt::format("\n  - {{name: A, components: {{UiWitness: , UiButton: {{onClick: [{}]}}}}}}",
                               action));
        EXPECT_FALSE(stage.world().enterScene("Bad")) << action;
        EXPECT_THAT(stage.takeErrors(), ElementsAre(AllOf(HasSubstr("Bad.yaml:2:"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace gloam
