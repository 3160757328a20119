/*
 * Plays fingers and hovers into a running world and checks what the immediate gui draws and which
 * buttons answer. Each test gives a function to the Painter of object A or B, which calls it again
 * in every gui pass of a frame. The fixture turns positions into input, runs frames between the
 * steps, and gathers clicks by name; what was drawn is read back from the world's draw list. Gui
 * rectangles count y from the top while input counts it from the bottom, so touches go through
 * fromTop.
 */
#include "support/stage.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Painter : public Component {
public:
    Skin skin;
    Image image;
    GLOAM_FIELDS(skin, image)

    std::function<void(Gui&)> paint = [](Gui&) {};
    void onGui(Gui& gui) override { paint(gui); }
};

class ImmediateGui : public testing::Test, public Stage {
protected:
    ImmediateGui() {
        // The kind has to be known before a scene that names it is loaded.
        kinds.add<Painter>();
        writePicture("art/wide.svg", 200, 100);
    }

    // The skin is pasted into the scene as YAML, so a test can write a whole map in place. Left
    // out, it leaves the field without a value.
    void open(std::string_view skin = "") {
        load(fmt::format(R"(
  - {{name: A, components: {{Painter: {{image: art/wide.svg, skin: {} }}}}}}
  - {{name: B, components: {{Painter: }}}})",
                         skin));
    }
    void paint(std::string_view who, std::function<void(Gui&)> how) { get<Painter>(who).paint = how; }
    void button(Gui& gui, Rect rect, const std::string& name) {
        if (gui.button(rect, name, gui.skin().button)) clicks.push_back(name);
    }

    Input& input() { return world().input(); }
    // With a screen 480 high, a y of 20 from the top becomes 460.
    Vec2 fromTop(float x, float y) { return {x, static_cast<float>(world().screen().height()) - y}; }
    // Press, move and release each run frames of their own, so the gui sees them one after another
    // as it would in play.
    void press(float x, float y) {
        input().fingerDown(0, fromTop(x, y));
        frames();
    }
    void move(float x, float y) {
        input().fingerMove(0, fromTop(x, y));
        frames();
    }
    void release() {
        input().fingerUp(0);
        frames();
    }
    std::vector<std::string> tap(float x, float y) {
        press(x, y);
        release();
        // Hands the clicks over and leaves the list empty, so that the next tap reports only its
        // own.
        return std::exchange(clicks, {});
    }

    const DrawList::Item& item(std::size_t index) { return world().drawList().items.at(index); }
    // Sound only for planes that are not turned: it takes the x of one edge and the y of the
    // other. A mirrored item keeps its negative width or height.
    Rect area(std::size_t index) {
        const Plane& plane = item(index).plane;
        return {plane.corner.x, plane.corner.y, plane.across.x, plane.down.y};
    }

    std::vector<std::string> clicks;
};

TEST_F(ImmediateGui, RunsTwoPassesAndOneForEachEvent) {
    open();
    std::string passes;
    paint("A", [&](Gui& gui) { passes += gui.drawing() ? "D " : "-"; });
    input().hover({5, 5});
    frames();
    press(10, 10);
    frames();
    input().fingerMove(0, {20, 20});
    move(30, 30);
    input().keyDown(Key::A);
    release();
    // A frame has one pass that does not draw, one more for each event, and then the drawing pass.
    // The hover adds none, the two moves count as one, and the key with the release adds two:
    // "---D ".
    EXPECT_EQ(passes, "-D --D -D --D ---D ");
}

TEST_F(ImmediateGui, DrawsLowerDepthOnTopAndResetsStateForEachComponent) {
    open();
    paint("A", [](Gui& gui) {
        gui.fill({1, 0, 5, 5});
        gui.depth = -1;
        gui.scale = {2, 3};
        gui.color = Color::black(0.5f);
        gui.fill({10, 10, 5, -5});
    });
    paint("B", [](Gui& gui) { gui.fill({2, 0, 5, 5}); });
    frames();
    // A's second plate comes last in the list, and so on top, because of its depth of -1, although
    // B painted after A. B's plate is white and unscaled, so nothing A set has leaked into it.
    ASSERT_EQ(world().drawList().items.size(), 3u);
    EXPECT_EQ(area(0), Rect(1, 0, 5, 5));
    EXPECT_EQ(area(1), Rect(2, 0, 5, 5));
    EXPECT_EQ(item(1).color, Color::white());
    EXPECT_EQ(area(2), Rect(20, 30, 10, -15));
    EXPECT_EQ(item(2).color, Color::black(0.5f));
}

TEST_F(ImmediateGui, AClickGoesOnceToTheTopmostButton) {
    open();
    paint("A", [&](Gui& gui) {
        button(gui, {0, 0, 100, 100}, "covered");
        button(gui, {0, 0, 100, 100}, "last");
        gui.depth = -1;
        // The negative height makes this cover y from 0 to 100. Between x 200 and 300 it lies over
        // B's "wide", which runs later but at the usual depth.
        button(gui, {200, 100, 100, -100}, "lowest");
    });
    paint("B", [&](Gui& gui) { button(gui, {200, 0, 200, 100}, "wide"); });
    EXPECT_THAT(tap(50, 50), ElementsAre("last"));
    EXPECT_THAT(tap(250, 50), ElementsAre("lowest"));
    EXPECT_THAT(tap(350, 50), ElementsAre("wide"));

    // A click needs press and release on the same button; pressed on "last" and let go over
    // "wide", neither gets it.
    press(50, 50);
    move(350, 50);
    release();
    EXPECT_THAT(clicks, IsEmpty());
}

// Counts the taps on its object's collider.
class Tappable final : public Component {
public:
    void onTap() override { ++taps; }
    int taps = 0;
};

TEST_F(ImmediateGui, AClickDoesNotHideTheTapFromTheScene) {
    kinds.add<Tappable>();
    load(R"(
  - {name: Cam, components: {Camera: {}}}
  - {name: A, components: {Painter: , UiButton: {size: [800, 480]}, BoxCollider: , Tappable: }})");
    int uiClicks = 0;
    get<UiButton>("A").listen(get<Tappable>("A"), [&] { ++uiClicks; });
    paint("A", [&](Gui& gui) { button(gui, {0, 0, 800, 480}, "all"); });
    // The middle of the screen lies on the gui button, the UiButton and the collider at once, and
    // each is to answer exactly once.
    EXPECT_THAT(tap(400, 240), ElementsAre("all"));
    EXPECT_EQ(uiClicks, 1);
    EXPECT_EQ(get<Tappable>("A").taps, 1);
}

TEST_F(ImmediateGui, APressStaysWithItsButtonWhileTheLayoutChanges) {
    open();
    bool changed = false;
    paint("A", [&](Gui& gui) {
        if (changed) button(gui, {0, 0, 400, 400}, "newcomer");
        button(gui, {changed ? 104 : 100, 100, 60, 30}, "nudged");
        if (!changed) button(gui, {200, 100, 60, 30}, "leaver");
    });
    // At 130 the press is on "nudged", which then moves by 4 and is no longer the first button,
    // yet keeps its press. At 230 it is on "leaver", which is gone by the release; "newcomer" now
    // lies under the finger but was never pressed.
    for (const float x : {130.0f, 230.0f}) {
        changed = false;
        press(x, 115);
        changed = true;
        release();
    }
    EXPECT_THAT(clicks, ElementsAre("nudged"));
}

TEST_F(ImmediateGui, FitsPicturesAndAlignsTextAboutAnEmptyRectangle) {
    open();
    const Image image = get<Painter>("A").image;
    Style style;
    style.padding = {10, 10, 10, 10};
    style.align = Align::MiddleCenter;
    style.wrap = true;
    paint("A", [&](Gui& gui) {
        // The padding leaves 100 by 100 of the 120. A picture of 200 by 100 fits that as 100 by
        // 50, centred 25 lower, so its corner is at (10, 35).
        gui.button({0, 0, 120, 120}, image, style);
        // An aspect of -1 gives a mirrored square: 50 wide, centred between 25 and 75, and drawn
        // from 75 leftwards.
        gui.fittedPicture({0, 0, 100, 50}, image, -1);
        // Without a picture the button adds nothing to the draw list, so the label is item 2, but
        // it can still be clicked.
        if (gui.button({300, 0, 50, 50}, Image(), style)) clicks.push_back("blank");
        gui.scale = {2, 3};
        gui.label({40, 50, 0, 0}, "Save", style);
    });
    EXPECT_THAT(tap(320, 20), ElementsAre("blank"));
    EXPECT_EQ(area(0), Rect(10, 35, 100, 50));
    EXPECT_EQ(area(1), Rect(75, 0, -50, 50));
    EXPECT_EQ(area(2), Rect(80, 150, 2, 3));
    // The label's rectangle has no width to wrap at, so the wrap that the style asks for is
    // dropped.
    EXPECT_FALSE(world().drawList().texts.at(0).look.wrap);
}

TEST_F(ImmediateGui, AWindowIsDraggedExceptByItsButtons) {
    open();
    Rect rect(10, 10, 100, 100);
    paint("A", [&](Gui& gui) {
        gui.scale = Vec2(2);
        // The window keeps no place of its own for the caller: the moved rectangle is returned and
        // must be passed in again in the next pass.
        rect = gui.window(rect, "", [&] {
            button(gui, {0, 50, 100, 50}, "inside");
            gui.dragArea({0, 0, 9999, 9999});
        });
    });
    // The first grip is outside the window, and the huge drag area must not reach there. The
    // second is inside, and its move of (400, 40) on the screen is (200, 20) at a scale of 2,
    // which takes the corner from (10, 10) to (210, 30).
    for (const Vec2& grip : {Vec2(500, 30), Vec2(30, 30)}) {
        press(grip.x, grip.y);
        move(grip.x + 400, grip.y + 40);
        release();
    }
    EXPECT_EQ(rect, Rect(210, 30, 100, 100));
    EXPECT_THAT(tap(450, 200), ElementsAre("inside"));
}

TEST_F(ImmediateGui, HoveredAndFocusedButtonsLightUp) {
    open();
    Style style;
    style.hoverColor = Color::black();
    paint("A", [&](Gui& gui) {
        // The name goes to the next button alone, so focus lights the first of the three and the
        // hover at 250 the third.
        gui.nameNextButton("Play");
        for (const int x : {0, 100, 200}) gui.button({x, 0, 100, 50}, "text", style);
        gui.focus("Play");
    });
    input().hover(fromTop(250, 20));
    frames();
    EXPECT_THAT((std::array{item(0).color, item(1).color, item(2).color}),
                ElementsAre(Color::black(), Color::white(), Color::black()));
}

TEST_F(ImmediateGui, ASkinStartsFromTheBuiltInOne) {
    open(
        R"({button: {background: art/wide.svg}, box: {fontSize: 9}, styles: {"": {padding: [1, 2, 3, 4]}}})");
    const SkinData& skin = *get<Painter>("A").skin;
    EXPECT_EQ(skin.button.align, Align::MiddleCenter);
    EXPECT_FALSE(skin.button.backgroundColor) << "the built-in plate would darken the picture";
    EXPECT_TRUE(skin.box.backgroundColor);
    // Padding is given as left, right, top, bottom, so the top is the third number.
    EXPECT_EQ(skin.style("").padding.top, 3);
    EXPECT_EQ(skin.style("missing").padding.top, 0);
}

TEST_F(ImmediateGui, ReportsAFaultySkin) {
    // Both mistakes are in one skin, and both must be told in one attempt.
    writeScene("Bad", "[{name: A, components: {Painter: {skin: {buton: , box: {padding: [1, 2]}}}}}]");
    EXPECT_FALSE(world().enterScene("Bad"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("did you mean 'button'"), HasSubstr("[left, right, top, bottom]")));
}

}  // namespace
}  // namespace gloam
