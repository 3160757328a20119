/*
 * Checks how a loaded scene turns into a draw list: which camera is the main one, how its pixels
 * map to world points, and in what order views and renderers come out. The tests load objects from
 * YAML, change them in place, and read world().drawList() or the notes of a Probe. Destroying an
 * object takes effect at the end of a frame, so frames() has to run before the result shows.
 */
#include "probe.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Cameras = ProbeTest;

TEST_F(Cameras, ThereIsNoMainOneWhileItIsSwitchedOff) {
    load("[{name: Side, components: {Camera: {}}}, {name: Cam, components: {Camera: {main: true}}}]");
    const Scenery& scenery = world().scenery();
    EXPECT_TRUE(scenery.mainCamera().is(get<Camera>("Cam")));
    object("Cam").setActive(false);
    EXPECT_FALSE(scenery.mainCamera());
    // Cam is switched on again first, or the last check would pass because it is off and not
    // because it is gone.
    object("Cam").setActive(true);
    object("Cam").destroy();
    frames();
    EXPECT_FALSE(scenery.mainCamera());
}

TEST_F(Cameras, PixelsAndWorldPointsConvertBothWays) {
    load("[{name: Cam, position: [10, 1], components: {Camera: {size: 2.4, fieldOfView: 90}}}]");
    Camera& camera = get<Camera>("Cam");
    // Size is half the view's height, so 480 pixels span 4.8 units and a unit is 100 pixels. The
    // left edge is 10 - 4 = 6 and the top is 1 + 2.4 = 3.4.
    EXPECT_LT(glm::distance(camera.screenToWorld({0, 480}), Vec3(6, 3.4f, 0)), 1e-4f);
    camera.perspective = true;
    // At 90 degrees half the height equals the depth, so the top is 1 + 5 = 6.
    EXPECT_LT(glm::distance(camera.screenToWorld({400, 480}, 5), Vec3(10, 6, 5)), 1e-4f);

    camera.object().setEuler({10, 20, 30});
    for (const bool perspective : {false, true}) {
        camera.perspective = perspective;
        EXPECT_LT(glm::distance(camera.worldToScreen(camera.rayThrough({123, 45}).at(7)), Vec2(123, 45)),
                  0.01f);
    }
}

TEST_F(Cameras, TheyDrawByDepthFromTheHighestOpaqueOneUp) {
    load(R"(
      - {name: Hud, components: {Camera: {depth: 2, background: [0.2, 0, 0, 0]}, Blur: {enabled: false}}}
      - {name: Room, components: {Camera: {depth: 1, background: [0.1, 0, 0]}, Blur: {amount: 3}}}
      - {name: Covered, components: {Camera: {}}})");
    const auto& views = world().drawList().views;
    // Room is opaque and hides Covered, which gets no view. Hud's background has alpha 0, so Room
    // below it is still drawn.
    ASSERT_EQ(views.size(), 3) << "the overlay comes last";
    EXPECT_EQ(views[0].background.r, 0.1f);
    EXPECT_EQ(views[0].effects.blur, 3);
    EXPECT_EQ(views[1].background.r, 0.2f);
    EXPECT_EQ(views[1].effects.blur, 0);
}

TEST_F(Cameras, VisibilityGoesByBoundsWhateverTheAlphaOrDepth) {
    // The view ends at 2.4 * 800 / 480 = 4. The sprite's left edge is at 3.9 to begin with, at 4.1
    // once moved, and near 5.1 - 1.41 = 3.69 when turned by 45 degrees.
    load(R"(
      - {name: Cam, components: {Camera: {size: 2.4}}}
      - {name: A, position: [4.9, 0, -50], components: {Probe: {}, Sprite: {size: [2, 2], color: [1, 1, 1, 0]}}})");
    const auto calls = [&] {
        frames(2);
        return noted({"visible", "invisible"});
    };
    EXPECT_THAT(calls(), ElementsAre("A visible"));
    object("A").setX(5.1f);
    EXPECT_THAT(calls(), ElementsAre("A invisible"));
    object("A").setAngle(45);
    EXPECT_THAT(calls(), ElementsAre("A visible"));
    get<Camera>("Cam").setEnabled(false);
    EXPECT_THAT(calls(), ElementsAre("A invisible"));
}

TEST_F(Cameras, RenderersDrawByLayerOrderDistanceAndThenAsListed) {
    write("game.yaml", "layers: [Back, Default, Front]");
    load(R"(
      - {name: Cam, components: {Camera: {}}}
      - {name: F, components: {TextMesh: {text: f, layer: Front, order: -9}}}
      - {name: E, components: {TextMesh: {text: e, layer: "", order: 1}}}
      - {name: C, active: false, components: {TextMesh: {text: c}}}
      - {name: D, components: {TextMesh: {text: d, layer: Unheard}}}
      - {name: B, position: [0, 0, 1], components: {TextMesh: {text: b}}}
      - {name: A, components: {TextMesh: {text: a, layer: Back, order: 9}}}
      - {name: Away, position: [99, 0], components: {TextMesh: {text: x}}})");
    const auto drawn = [&] {
        frames();
        return replaceAll(world().drawList().allText(), "\n", "");
    };
    object("C").setActive(true);
    // The layer outranks the order, so A leads despite 9 and F trails despite -9. B is farther
    // away than C and D, which tie and keep the scene's listing although C was switched on late.
    // D's unknown layer counts as Default.
    EXPECT_EQ(drawn(), "abcdef");
    get<TextMesh>("A").layer = "Front";
    get<TextMesh>("B").setEnabled(false);
    EXPECT_EQ(drawn(), "cdefa");
}

TEST_F(Cameras, ARendererIsDrawnUntilItGoesWhicheverWayItGoes) {
    writeScene("Next",
               "[{name: Cam, components: {Camera: {}}}, {name: N, components: {TextMesh: {text: n}}}]");
    load(R"(
      - {name: Cam, components: {Camera: {}}}
      - {name: A, components: {TextMesh: {text: a}}}
      - {name: B, components: {TextMesh: {text: b}, Sprite: {}}}
      - {name: C, children: [{name: D, components: {TextMesh: {text: d}}}]}
      - {name: E, components: {TextMesh: {text: e}}}
      - {name: K, components: {TextMesh: {text: k}}})");
    const auto drawn = [&] {
        frames();
        return replaceAll(world().drawList().allText(), "\n", "");
    };
    object("A").destroy();
    get<TextMesh>("B").remove();
    object("C").destroy();
    object("K").keepAcrossScenes();
    EXPECT_EQ(drawn(), "abdek") << "they go at the end of the frame";
    EXPECT_EQ(drawn(), "ek");
    EXPECT_EQ(world().drawList().items.size(), 3) << "B's sprite stays";
    world().enterScene("Next");
    EXPECT_EQ(drawn(), "kn");
}

TEST_F(Cameras, ASpriteIsDrawnAroundItsPivotWithItsColourClamped) {
    writePicture("art/plank.svg", 200, 100);
    load(R"(
      - {name: Cam, components: {Camera: {}}}
      - {name: A, scale: [-1, 1], components: {Sprite: {image: art/plank.svg, pivot: [0, 0], color: [-1, 1, 1, 256]}}})");
    const DrawList::Item& item = world().drawList().items.at(0);
    // The picture is 2 by 1 units. Its pivot is the lower left corner, so the upper one lies at y
    // 1, and the mirrored scale runs it to the left.
    EXPECT_EQ(item.plane.corner, Vec3(0, 1, 0));
    EXPECT_EQ(item.plane.across, Vec3(-2, 0, 0));
    EXPECT_EQ(item.color, (Color{0, 1, 1, 1}));
    // Clamping touches the drawn item only, and the component keeps what it was given.
    EXPECT_EQ(get<Sprite>("A").color.a, 256);
}

TEST_F(Cameras, AMeshWithAStrayIndexIsAWarning) {
    load(R"(
      - {name: Cam, components: {Camera: {}}}
      - {name: A, components: {Mesh: {vertices: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, -1]}}})");
    EXPECT_THAT(world().drawList().items, IsEmpty());
    EXPECT_EQ(warnings.size(), 1);
}

}  // namespace
}  // namespace gloam
