/*
 * Colour-copying components and random shakes are tested on small scenes whose sprites are read
 * back after loading or after some frames. The colour tests give each possible source a distinct
 * colour and alpha, so the result tells where each channel came from. The shake tests can't
 * predict single values, so they check bounds, equality between parts that must move together, and
 * counts with a wide tolerance.
 */
#include "components/tints/shakes.h"
#include "support/room.h"

namespace gloam {
namespace {

TEST(Tints, EachKindTakesItsOwnShareOfItsSource) {
    // These are the colours of Figure's own sprite, of its parts before tinting, and of
    // ColorController. Their alphas differ, so a tint that copies alpha can be told from one that
    // keeps the part's 0.25.
    constexpr Color kOwn{0, 1, 0, 0.75f}, kUntouched{1, 1, 1, 0.25f}, kRoom{1, 0, 0, 0.5f};
    const struct {
        const char* tint;
        // Arm and the late-shown Hand must both end with the first colour, omit1 with the second.
        // The two are equal where nothing excepts omit1 from the tint.
        Color arm, spared;
        const char* layer;
        int order;
    } cases[] = {
        {"GetColor: {Except: omit1}", kRoom, kUntouched, "Background", 0},
        {"GetColor: {Layer: Middle}", kRoom, kRoom, "Middle", 0},
        {"GetColorFrom: {ObjectToGetColor: ColorController, Except3: omit1, GetLayerOrder: true}", kRoom,
         kUntouched, "Background", 4},
        {"GetColorFrom2: {ObjectToGetColor: ColorController, GetLayerOrder: true}", kRoom, kRoom, "Default",
         4},
        {"GetColorPlayer: {}", kRoom, kRoom, "Default", 0},
        {"GetColorSecondPerson: {}", {0, 0, 1, 0.25f}, kUntouched, "Default", 0},
        {"PlCinemaColor: {}", kOwn.withAlpha(0.25f), kOwn.withAlpha(0.25f), "Default", 0},
    };
    // Each kind gets a fresh room, so no colour is left over from the case before.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.tint);
        Room room;
        // The text stops inside Figure's component map, and its last line is indented to the
        // column of Sprite so that the appended tint becomes the next entry. Of the two objects
        // tagged floor2, East alone is blue: the GetColorSecondPerson case expects that blue with
        // the part's own alpha, {0, 0, 1, 0.25}, and not East's alpha of 1.
        room.load(std::string(R"(
            - {name: ColorController, tag: floor, components: {Sprite: {color: [1, 0, 0, 0.5], layer: Background, order: 4}}}
            - {name: West, tag: floor2, position: [-2, 0], components: {Sprite: {}}}
            - {name: East, tag: floor2, position: [2, 0], components: {Sprite: {color: [0, 0, 1, 1]}}}
            - name: Figure
              children:
                - {name: Arm, components: {Sprite: {color: [1, 1, 1, 0.25]}}}
                - {name: omit1, components: {Sprite: {color: [1, 1, 1, 0.25]}}}
                - name: Sleeve
                  active: false
                  children: [{name: Hand, components: {Sprite: {color: [1, 1, 1, 0.25]}}}]
              components:
                Sprite: {color: [0, 1, 0, 0.75]}
                )") +
                  expected.tint);
        const Sprite& arm = room.get<Sprite>("Arm");
        EXPECT_EQ(arm.color, expected.arm);
        EXPECT_EQ(arm.layer, expected.layer);
        EXPECT_EQ(arm.order, expected.order);
        EXPECT_EQ(room.get<Sprite>("omit1").color, expected.spared);
        // Hand was inactive through its parent Sleeve while the tint first ran. It must have the
        // colour and layer one frame after it is shown.
        room.play("set Sleeve:active true\nframes 1");
        EXPECT_EQ(room.get<Sprite>("Hand").color, expected.arm) << "a part hidden at the start is tinted too";
        EXPECT_EQ(room.get<Sprite>("Hand").layer, expected.layer);
    }
}

TEST(Tints, OrderTwentyOptsOutOfTheRoomsLayerAndAFloorOutOfViewTintsNothing) {
    Room room;
    // The floor is red and stands at x = 50, far from Figure. Had it tinted Figure, green would
    // have dropped to 0.
    room.load(R"(
        - {name: ColorController, tag: floor, position: [50, 0], components: {Sprite: {color: [1, 0, 0, 1]}}}
        - {name: Prop, components: {Sprite: {order: -20}, GetColor: {}}}
        - {name: Figure, components: {Sprite: {}, GetColorPlayer: {}}})");
    // Both results must hold right after loading, as no frame is asked for. Prop has order -20 and
    // ends on the layer "GetIt".
    room.play(R"(
        expect Prop:Sprite.layer == "GetIt"
        expect Figure:Sprite.color.g == 1
    )");
}

TEST(Tints, ATelevisionGoesOffOnlyAtAnAlphaOfExactlyZero) {
    Stage stage;
    // Set's colour is made by MakeColor and passed on to Glow by TvChannels, so Glow's green reads
    // 128 / 255 = 0.50196. An alpha of 0.001 is all but invisible, yet must still count as on.
    stage.load(R"(
        - {name: Glow, components: {Sprite: {}}}
        - {name: Screen}
        - name: Set
          components:
            Sprite: {color: [1, 1, 1, 0.001]}
            MakeColor: {Red: 255, Green: 128}
            TvChannels: {TvLight: Glow, TvScreen: Screen, CameraColor: Set})");
    stage.play(R"(
        frames 1
        expect Glow:Sprite.color.g == 0.50196 +- 0.0001
        expect Screen:active == true
        set Set:Sprite.color.a 0
        frames 1
        expect Glow:active == false
        expect Screen:active == false
    )");
}

TEST(Tints, OpacityWaitsStopsAtItsLimitAndFallsWithoutAFloor) {
    Stage stage;
    stage.load(R"(
        - name: Ghost
          components: {Sprite: {color: [1, 1, 1, 0]}, opacity: {wait: 1, increase: true, speed: 1, OpacityLimit: 0.5}})");
    // The band of 0.499 to 0.521 lets the last step pass the limit of 0.5 a little. On the way
    // down nothing stops the alpha at 0: about 0.5 minus 5 per second for one second gives -4.5.
    stage.play(R"(
        wait 0.9
        expect Ghost:Sprite.color.a == 0
        wait 2
        expect Ghost:Sprite.color.a == 0.51 +- 0.011
        set Ghost:opacity.increase false
        set Ghost:opacity.speed 5
        wait 1
        expect Ghost:Sprite.color.a == -4.5 +- 0.03
    )");
}

TEST(Shakes, ATremorOutlivesItsComponentBeingDisabledAndCanBeCalmed) {
    Stage stage;
    stage.load("[{name: Lamp, position: [1, 5], components: {ShakyMove: {ShakyAmount: 0.1, speed: 0.01}}}]");
    // The centre is copied once, and the checks below measure against it. It may lie up to 0.1
    // from the placed height of 5.
    const float centre = stage.get<ShakyMove>("Lamp").FirstPos;
    EXPECT_NE(centre, 5) << "the second loop centres on the first one's jolt";
    EXPECT_NEAR(centre, 5, 0.1f);

    stage.play("set Lamp:ShakyMove.enabled false");
    // With the component disabled, each frame must still bring a new height, which shows that the
    // loop goes on by itself.
    for (int i = 0; i < 10; ++i) {
        const float before = stage.object("Lamp").y();
        stage.frames();
        EXPECT_NE(stage.object("Lamp").y(), before);
        EXPECT_NEAR(stage.object("Lamp").y(), centre, 0.1f);
    }
    // Without an amount the jolt is zero, so the lamp rests exactly on its centre. That permits an
    // exact comparison, which also shows that x was left at 1.
    stage.play("set Lamp:ShakyMove.ShakyAmount 0\nframes 1");
    EXPECT_EQ(stage.object("Lamp").position(), Vec3(1, centre, 0));
}

TEST(Shakes, ALightFlickersAsOneAndSoundsOnlyFromAPlace) {
    Stage stage;
    stage.load(R"(
        - name: Lamp
          components: {Sprite: {}, LightShake: {me: Lamp}}
          children:
            - {name: Halo, components: {Sprite: {}}}
            - {name: Glint, active: false, components: {Sprite: {}}}
        - {name: Set, components: {Sprite: {}, TvLightShake: {AudioName: hiss}}}
        - {name: Sign, components: {Sprite: {}, TvLightShake: {AudioName: buzz, me: Sign}}})");
    // A third of 265 is about 88. Chance alone spreads that count by a standard deviation of
    // roughly 8, so a margin of 30 rarely fails. The hiss must not play at all because its
    // component has no me set.
    stage.play(R"(
        wait 30                                     # about 265 flashes, a third of them bright
        expect played:spark == 88 +- 30
        expect played:hiss == 0
        expect played:buzz == 88 +- 30
    )");
    // Exact equality of random values means that both sprites get the same draw, not one each.
    EXPECT_EQ(stage.get<Sprite>("Halo").color.a, stage.get<Sprite>("Lamp").color.a);
    // A second holds about nine flashes, enough for Glint to be reached after it is shown.
    stage.play("set Glint:active true\nwait 1");
    EXPECT_EQ(stage.get<Sprite>("Glint").color.a, stage.get<Sprite>("Lamp").color.a)
        << "a part hidden when the loop began flickers once it is shown";
}

TEST(Tints, ASilhouetteKeepsItsAlpha) {
    Stage stage;
    stage.load("[{name: Shade, components: {Sprite: {color: [1, 1, 1, 0.5]}, MakeBlack: {}}}]");
    // The alpha of 0.5 comes from the scene, while the other three channels are written by
    // MakeBlack on loading.
    EXPECT_EQ(stage.get<Sprite>("Shade").color, (Color{0.1f, 0, 0.01f, 0.5f}));
}

TEST(Shakes, AZoomTremblesAboutTheSizeItBeganWith) {
    Room room;
    // CameraFollow is disabled because it sets the camera's size too and would pull against the
    // shake.
    room.load("", "",
              "components: {CameraFollow: {enabled: false}, shakyZoom: {ShakyAmount: 0.1, speed: 0.02}}");
    // The bound is twice ShakyAmount: the centre can be 0.1 away from 5 and the jolt another 0.1
    // away from that centre.
    room.play(R"(
        repeat 100
            frames 3
            expect Cam:Camera.size == 5 +- 0.2      # the second loop begins from the first one's jolt
            expect Cam:Camera.size != 5
        end
    )");
}

}  // namespace
}  // namespace gloam
