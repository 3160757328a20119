/*
 * Checks how screenshots are sized, named and rationed, without drawing a real picture. The
 * fixture puts its own driver into the stage's machine and loads one object that carries both
 * screenshot components. Scripts then call those components, and the tests compare the sizes the
 * driver was asked for with the names of the files written and the requests made of the machine.
 */
#include "frontend/screenshots/screenshots.h"
#include "support/stage.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes the size of each picture that it is asked to draw.
class Driver final : public Photographer {
public:
    std::optional<std::string> png(const DrawList& list, Channels) override {
        drawn.push_back(list.size);
        return "png";
    }
    PixelSize largest() const override { return limit; }

    PixelSize limit{16384, 16384};
    std::vector<PixelSize> drawn;
};

class Captures : public Stage, public testing::Test {
protected:
    // The driver is in place before the scene loads and its components start.
    Captures() {
        machine.photographer = &driver;
        load(R"(
            - name: Cam
              components: {Camera: {main: true}, shot: {}, PngScreenShot: {}})");
    }

    Driver driver;
};

TEST_F(Captures, AShotKeepsItsShapeWithinWhatTheDriverDrawsAndAPixelBound) {
    const struct {
        // 8192 by 8192 is halved to 4096 by 4096, which is 16,777,216 pixels; 8192 by 2048 has
        // just as many and passes unchanged. A driver limit 600 wide scales 1000 by 500 by 0.6 to
        // 600 by 300, so the shape is kept. Sizes of zero or below become 1.
        PixelSize asked, limit, drawn;
    } cases[] = {
        {{2550, 3300}, {16384, 16384}, {2550, 3300}},  // the default, a page
        {{8192, 8192}, {16384, 16384}, {4096, 4096}}, {{8192, 2048}, {16384, 16384}, {8192, 2048}},
        {{1000, 500}, {600, 2000}, {600, 300}},       {{0, -5}, {16384, 16384}, {1, 1}},
    };
    for (const auto& [asked, limit, drawn] : cases) {
        driver.limit = limit;
        // Emptied so that the one file counted below is this case's. The script's closing wait of
        // a second keeps the next case from being refused as too soon.
        machine.files.clear();
        play(fmt::format(
            "set Cam:shot.resWidth {}\nset Cam:shot.resHeight {}\ncall Cam:shot.TakeHiResShot\nwait 1",
            asked.x, asked.y));
        ASSERT_FALSE(driver.drawn.empty());
        EXPECT_EQ(driver.drawn.back(), drawn) << asked.x << " by " << asked.y;
        ASSERT_EQ(machine.files.size(), 1u);
        EXPECT_THAT(machine.files.begin()->first.string(),
                    HasSubstr(fmt::format("screen_{}x{}_", drawn.x, drawn.y)));
    }
    // The list of sizes is not cleared between cases, so this shows one drawing for each case.
    EXPECT_EQ(driver.drawn.size(), std::size(cases));
}

TEST_F(Captures, AtMostOneIsTakenASecondHoweverOftenTheyAreAskedFor) {
    // Twenty calls to two components within 50 frames give one picture and one warning, so the
    // limit is shared by both components and the warning is not repeated.
    play(R"(
        repeat 10
            call Cam:shot.TakeHiResShot
            call Cam:PngScreenShot.TakeHiResShot
            frames 5
        end)");
    EXPECT_EQ(driver.drawn.size(), 1u);
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("will not take the screenshot of 'Cam' so soon after another")));
    play("wait 1\ncall Cam:PngScreenShot.TakeHiResShot\nframes 1");
    EXPECT_EQ(driver.drawn.size(), 2u);
    // The one file opened is the second picture, from PngScreenShot; the first, taken by shot, was
    // not opened.
    EXPECT_THAT(machine.requests, ElementsAre(HasSubstr("openFile data/screen_1920x1080_")));
}

}  // namespace
}  // namespace gloam
