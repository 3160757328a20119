/*
 * Checks the components that spawn copies, react to hits, draw lines or simulate a water surface.
 * Templates are written to disk first, since the spawners name them by path, and the tests then
 * count objects by name or read their positions. The limits get the same attention: a world
 * without room, a line with its full number of points and a water width that is refused. The water
 * tests read the parts directly, because they compare the levels of all segments at once.
 */
#include "components/particles/water_line.h"
#include "support/room.h"

namespace gloam {
namespace {

TEST(Particles, AFireBuildsUpAndItsWispsFadeInOutAndBeginAgain) {
    Stage stage;
    stage.write("templates/wisp.yaml", "{name: Wisp, components: {Sprite: {}, ParticleItself: {}}}");
    // Unlit has no prefab, so even an amount of 1e30 must produce nothing and must not hang the
    // test.
    stage.load(R"(
        - {name: Fire, position: [2, 1], components: {Particle2D: {ParticlePrefab: templates/wisp.yaml, AmountOfFire: 2.5}}}
        - {name: Unlit, components: {Particle2D: {AmountOfFire: 1e30}}}
        - {use: templates/wisp.yaml, name: Lone, position: [5, 1]})");
    // Lone rises by 0.1 a second: 0.5 in the 5 s of fading in, then 1 more in the 10 s of fading
    // out, from 1 to 2.5. After that it goes back close to its starting height.
    stage.play(R"(
        until Lone:ParticleItself.once == false within 5.1
        expect Lone:Sprite.color.a == 0.1 +- 0.002
        expect Lone:y == 1.5 +- 0.02
        until Lone:Sprite.color.a < 0 within 10.2
        expect Lone:y == 2.5 +- 0.04
        expect Lone:scale.x == 0.7 +- 0.01
        until Lone:ParticleItself.once == true within 0.35
        expect Lone:y == 1 +- 0.21
    )");
    // An amount of 2.5 ends up as 3 wisps. Lone comes from the same template but has another name
    // and is not counted.
    EXPECT_EQ(stage.world().findAll("Wisp").size(), 3u);
}

TEST(Particles, DropsSplashAndAFallingThingBreaksOnItsGround) {
    Stage stage;
    stage.write("templates/drop.yaml",
                "{name: Drop, tag: drop, components: {BoxCollider: {}, RigidBody: {}}}");
    stage.write("templates/splash.yaml", "name: Splash");
    stage.load(R"(
        - {name: Leak, position: [0, 3], components: {DropMaker: {DropPrefab: templates/drop.yaml}}}
        - name: Floor
          components: {BoxCollider: {size: [20, 1], trigger: true}, DropSplash: {SplashPrefab: templates/splash.yaml}}
        - {name: Shards, active: false}
        - {name: Dust, active: false}
        - name: Vase
          position: [5, 3]
          components:
            BoxCollider: {trigger: true}
            RigidBody: {}
            FallRigidBodyChecker: {GroundObject: Floor, CrackedObjects: Shards, DustObject: Dust})");
    // Both the drop and the vase fall from y 3 onto a floor whose top is at 0.5. The drop is
    // replaced by a splash where it landed. The dust shows at once and is switched off later,
    // while the shards stay.
    stage.play(R"(
        wait 0.9
        expect Drop:exists == false
        expect Splash:y == 0.9 +- 0.2
        expect Dust:active == true
        wait 3
        expect Dust:active == false
        expect Shards:active == true
        expect Vase:y == 0.9 +- 0.2
    )");
}

TEST(Particles, ATargetGivesWayToTheLastOfItsHitsOnly) {
    Stage stage;
    stage.write(
        "templates/seed.yaml",
        "{name: Seed, tag: seed, components: {BoxCollider: {trigger: true}, RigidBody: {gravity: 0}}}");
    // The turn of -90 degrees sends the seeds from the origin towards the target at x 4.
    stage.load(R"(
        - name: Sling
          rotation: -90
          components: {ObjectMaker: {Prefab: templates/seed.yaml, MinSpeed: 1, MaxSpeed: 1, MoveSpeed: 10}}
        - name: Target
          position: [4, 0]
          components:
            BoxCollider: {trigger: true}
            PlayAnimIfColide: {ObjectTag: seed, AudioName: crack, MoreThanOneCollision: true, MaxHits: 3})");
    // The cue must not sound for an earlier hit, only for the third.
    stage.play(R"(
        wait 1.8
        expect played:crack == 0
        wait 3
        expect played:crack == 1
        expect Target:PlayAnimIfColide.HitTimes == 3
    )");
    // Four seeds have been made by now, although HitTimes stands at MaxHits, 3, and the cue has
    // sounded once.
    EXPECT_EQ(stage.world().findAll("Seed").size(), 4u);
}

// Every kind that spawns in a loop, past the budget of objects: the copy that the world refuses is skipped
// and logged once, and the next comes as soon as there is room.
TEST(Spawners, SkipWhatAFullWorldRefusesAndGoOnOnceItHasRoom) {
    for (const char* maker : {
             "DropMaker: {DropPrefab: templates/copy.yaml}",
             "ObjectMaker: {Prefab: templates/copy.yaml, MinSpeed: 0.5, MaxSpeed: 0.5}",
             "Particle2D: {ParticlePrefab: templates/copy.yaml, AmountOfFire: 100}",
             "TargetMaker: {Prefab: templates/copy.yaml, MinTime: 0.5, MaxTime: 0.5}",
             "JinMaker: {Jin: templates/copy.yaml, Fog: templates/copy.yaml, MainCamera: Cam}",
             "GhostMaker: {Ghost: templates/copy.yaml, OtherObj: templates/copy.yaml}",
         }) {
        SCOPED_TRACE(maker);
        Stage stage;
        stage.write("templates/copy.yaml", "{name: Copy, components: {RigidBody: {gravity: 0}}}");
        // Maker is loaded inactive so that it cannot spawn before the world has been filled.
        stage.load(fmt::format(R"(
            - {{name: Cam, components: {{Camera: {{main: true}}, AudioSource: {{}}}}}}
            - {{name: Maker, active: false, components: {{{}}}}})",
                               maker));
        // The world throws at its limit, and that exception is the only way out of the loop. The
        // pointers are kept so that the places can be freed later.
        std::vector<Object*> fillers;
        try {
            while (true) fillers.push_back(&stage.world().create("Filler"));
        } catch (const std::runtime_error&) {
        }
        // Over 7 s the maker tries more than once, so a single logged error shows that repeated
        // refusals are not reported again.
        stage.play("set Maker:active true\nwait 7");
        EXPECT_THAT(stage.takeErrors(),
                    testing::ElementsAre(testing::HasSubstr("a copy of 'templates/copy.yaml' is not made")));
        for (Object* filler : fillers) filler->destroy();
        // Maker is not switched on again here, so a copy can only come from a loop that survived
        // the refusals.
        EXPECT_NO_THROW(stage.play("until Copy:exists == true within 4"));
    }
}

TEST(Particles, EachPressDrawsAFreshLine) {
    Room room;
    room.load("", "", "components: {Line: {}, LineDraw: {}}");
    // Points come about every 0.1 s while the pointer is held: 3 after 0.35 s and 1 after 0.15 s.
    // The first point of the second press lies at its own x of -2, so nothing is left of the
    // earlier line.
    room.play(R"(
        press world 1 1
        wait 0.35
        expect Cam:Line.points.count == 3
        release
        wait 0.3
        expect Cam:Line.points.count == 0
        press world -2 1
        wait 0.15
        expect Cam:Line.points.count == 1
        expect Cam:Line.points[0].x == -2 +- 0.02
    )");
}

TEST(Particles, ALineTakesABoundedNumberOfPoints) {
    Room room;
    room.load("", "", "components: {Line: {}, LineDraw: {}}");
    // One call more than the limit: the 1001st adds no point and causes the one warning.
    room.play(R"(
        repeat 1001
            call Cam:LineDraw.AddPoint
        end
        frames 1
        expect Cam:Line.points.count == 1000
    )");
    EXPECT_THAT(room.warnings, testing::ElementsAre(testing::HasSubstr(
                                   "Cam:LineDraw: holds 1000 points, its most, and takes no more")));
}

TEST(Water, TheFirstWaveSpreadsFromTheMiddleBetweenFixedEnds) {
    Stage stage;
    stage.load("[{name: Pool, position: [10, 0], components: {WaterLine: {Width: 5}}}]");
    const std::vector<WaterLinePart>& parts = stage.get<WaterLine>("Pool").parts;
    // The three inner levels start at 10 / 3. The first step takes twice kStep * kThird from the
    // middle and gives half of that to each neighbour: about 4.72, 0.56 and 4.72. The sum stays
    // 10, and the ends stay at 0.
    constexpr float kThird = 10.0f / 3, kStep = 25.0f / 60;
    const float levels[] = {0, kThird + kStep * kThird, kThird - kStep * 2 * kThird, kThird + kStep * kThird,
                            0};
    ASSERT_EQ(parts.size(), 5u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A width of 5 around x 10 puts the parts at 8 to 12.
        EXPECT_EQ(parts[i].waveObject->x(), static_cast<float>(8 + i));
        EXPECT_NEAR(parts[i].waveObject->y(), levels[i], 1e-3f);
    }
    // A mesh spans the gap from its part to the next, so part 0 also follows the level of part 1,
    // and the last part has no mesh.
    EXPECT_NEAR(parts[0].mesh->vertices.at(5).y, levels[1] - 10, 1e-3f);
    EXPECT_FALSE(parts[4].mesh);
}

TEST(Water, ASplashOnAnEdgeLiftsTheSegmentToItsRightAndOneOutsideDoesNothing) {
    Stage stage;
    stage.load(R"(
        - {name: Pool, components: {WaterLine: {Width: 4}}}
        - {name: Dry, components: {WaterLine: {Width: -3}}}
        - {name: Sea, components: {WaterLine: {Width: 2000000000}}})");
    // Only the huge width is warned about; the negative one passes without a message.
    EXPECT_THAT(stage.warnings, testing::ElementsAre(testing::HasSubstr("Sea")));
    WaterLine& pool = stage.get<WaterLine>("Pool");
    const auto levels = [&] {
        std::vector<float> all;
        for (const WaterLinePart& part : pool.parts) all.push_back(part.waveObject->y());
        return all;
    };
    // The levels are copied before the splashes, and no frame runs until they are compared,
    // because the wave would spread and change them.
    std::vector<float> expected = levels();
    expected[1] += 2;
    // The parts stand at x -2 to 1, so x -1 is exactly where the second one begins. Of the four
    // calls just one has an effect: the next is far too high at y 50, and the indices -1 and 4 lie
    // just outside 0 to 3.
    pool.Splash(Vec3(-1, -1, 7), 2);
    pool.Splash(Vec3(-1, 50, 0), 2);
    pool.Splash(-1, 2);
    pool.Splash(4, 2);
    EXPECT_EQ(levels(), expected);
}

}  // namespace
}  // namespace gloam
