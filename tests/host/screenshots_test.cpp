/*
 * Plays scripted calls and keys against an offscreen renderer, then reads what the captures left
 * on the stage's machine: picture files, requests and log lines. The fixture sets a screen of 200
 * by 100 and one camera that carries three capturing components, each with its own size or texts.
 * Pictures are decoded again and probed at a few pixels, which tell the square, the background and
 * the UI plate apart.
 */
#include "host/offscreen_renderer.h"
#include "photo.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// A red square right of the middle on blue, and a white plate of the UI over the left edge.
class Screenshots : public testing::Test {
protected:
    Screenshots() {
        stage.machine.size = {200, 100};
        stage.machine.photographer = &renderer;
        stage.load(R"(
            - name: Cam
              components:
                Camera: {main: true, background: [0, 0, 1, 1]}
                shot: {resWidth: 60, resHeight: 40}
                PngScreenShot: {resWidth: 30, resHeight: 20}
                ShareScreenshot: {SubjectText: Look, MainText: Hello, FaMainText: Salam, ThanksBtn: Thanks}
            - {name: Square, position: [4, 0], components: {Sprite: {size: [4, 4], color: [1, 0, 0, 1]}}}
            - {name: Plate, position: [-360, 0], components: {UiImage: {size: [80, 480]}}}
            - {name: Thanks, active: false})");
    }

    Stage stage;
    Log log;
    OffscreenRenderer renderer{log};
};

TEST_F(Screenshots, TheSharedOneShowsTheWholeScreen) {
    stage.play(
        "pref lang \"ch\"\ncall Cam:ShareScreenshot.TakeAndShareShot\nframes 1\nexpect Thanks:active == "
        "true");
    // With lang at ch the text sent is MainText, not FaMainText.
    EXPECT_THAT(stage.machine.requests, ElementsAre("share data/cache/shared img.png | Look | Hello"));
    const Photo photo(stage.machine.files.at("data/cache/shared img.png"));
    EXPECT_EQ(photo.size(), PixelSize(200, 100));
    // At 10 pixels a unit the square's centre, 4 units right of the middle, lands at 100 + 40 =
    // 140. Its mirror at 60 is bare background.
    EXPECT_THAT(photo.at(140, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(photo.at(60, 50), IsRgb(0, 0, 255));
    EXPECT_THAT(photo.at(5, 50), IsRgb(255, 255, 255));
}

TEST_F(Screenshots, ACaptureShowsTheCamerasViewAtItsOwnSize) {
    stage.play("key Escape");
    // Fatal on failure, since the next line dereferences the first file.
    ASSERT_EQ(stage.machine.files.size(), 1u);
    const auto& [file, png] = *stage.machine.files.begin();
    EXPECT_THAT(file.string(), MatchesRegex(R"(data/screenshots/screen_60x40_[0-9-]{10}_[0-9-]{8}\.png)"));
    EXPECT_THAT(stage.infos, ElementsAre("Took screenshot to: " + file.string()));
    const Photo photo(png);
    EXPECT_EQ(photo.size(), PixelSize(60, 40));
    // The same view at 4 pixels a unit: 30 + 4 * 4 = 46.
    EXPECT_THAT(photo.at(46, 20), IsRgb(255, 0, 0));
    // The plate would whiten this pixel; the camera's own picture leaves the UI out.
    EXPECT_THAT(photo.at(1, 20), IsRgb(0, 0, 255));

    // At most one capture is taken a second.
    stage.play("wait 1\nkey C");
    EXPECT_THAT(stage.machine.requests, ElementsAre(HasSubstr("openFile data/screen_30x20_")));
}

// A clip that shares on every frame writes and shares one picture a second, as a capture is paced.
TEST_F(Screenshots, TheSharedOneIsPacedAsEveryCaptureIs) {
    stage.play(
        "pref lang \"eng\"\ncall Cam:ShareScreenshot.TakeAndShareShot\nframes 1\n"
        "call Cam:ShareScreenshot.TakeAndShareShot\nframes 1\nkey Escape\nframes 1");
    // Two shares and an Escape fall within a few frames, and only the first leaves a request and a
    // file.
    EXPECT_EQ(stage.machine.requests.size(), 1u);
    EXPECT_EQ(stage.machine.files.size(), 1u);
}

TEST_F(Screenshots, AFailedWriteIsReportedAndLeadsToNothing) {
    stage.machine.writesFail = true;
    // A second apart, as captures of any kind are.
    stage.play("pref lang \"fa\"\ncall Cam:ShareScreenshot.TakeAndShareShot\nframes 1\nwait 1\nkey C");
    stage.machine.writesFail = false;
    // Writing works again for these frames, so a capture that was merely put off would now show up
    // as a file, a request or an active Thanks.
    stage.play("frames 2\nexpect Thanks:active == false");
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("could not write"), HasSubstr("could not write")));
    EXPECT_TRUE(stage.machine.files.empty() && stage.machine.requests.empty() && stage.infos.empty());
}

}  // namespace
}  // namespace gloam
