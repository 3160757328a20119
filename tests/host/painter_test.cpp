/*
 * Draws with the real renderer, off screen, and compares single pixels of the result. Tests load a
 * scene into the stage or build a draw list by hand, render it to a PNG and read it back as a
 * Photo. They cover placing and blending, scaling, cameras, the decoding of pictures and its
 * limits, the camera effects, and text. The renderer lives as long as its test and keeps state
 * from one picture to the next, which the tests for motion blur, repeated warnings and the glyph
 * atlas rely on.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include "host/offscreen_renderer.h"
#include "photo.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Channels = Photographer::Channels;

// The picture is 200 by 100, and a camera of size 5 shows ten pixels to the unit.
class Painting : public testing::Test {
protected:
    // With 100 pixels for the 10 units that the camera sees from top to bottom, a point (x, y) in
    // the world lands on pixel (100 + 10x, 50 - 10y). The expected positions below follow from
    // this.
    Painting() { stage.machine.size = {200, 100}; }

    void writeSvg(const std::string& file, int side, std::string_view shapes) const {
        stage.write(file, fmt::format(R"(<svg width="{0}" height="{0}">{1}</svg>)", side, shapes));
    }
    // Throws if the renderer returns no picture, which fails the test at once.
    Photo photo(const DrawList& list, Channels channels = Channels::Rgb) {
        return Photo(renderer.png(list, channels).value());
    }
    // Moves the stage on before drawing, so two calls in a row give two different moments, not the
    // same picture twice.
    Photo nextFrame() {
        stage.frames();
        return photo(stage.world().drawList());
    }
    // A brown left half and a black right one, under a white mark in the overlay's top left corner.
    void loadWithEffect(std::string_view effect) {
        // Half reaches from x -10 to 0, which is pixels 0 to 100, so the edge between brown and
        // black is at 100. Its colour is (204, 102, 51) in bytes.
        stage.load(fmt::format(R"(
            - {{name: Camera, components: {{Camera: {{}}, {}}}}}
            - {{name: Half, position: [-5, 0], components: {{Sprite: {{size: [10, 10], color: [0.8, 0.4, 0.2]}}}}}}
            - {{name: Mark, position: [-400, 240], components: {{UiImage: {{size: [40, 40]}}}}}})",
                               effect));
        // The mark must stay pure white whatever the effect, since the overlay is drawn after it.
        // This also draws a first picture with the brown half, which the test for motion blur
        // needs as the past to fade from.
        EXPECT_THAT(photo(stage.world().drawList()).at(1, 1), IsRgb(255, 255, 255));
    }
    // The overlay has the picture's own size, so places are in pixels. The text starts at 10.3,
    // which is not a whole pixel, so placing between pixels is tested along with the glyphs.
    Photo text(std::string_view words, float size = 30, std::string_view font = {}) {
        DrawList list;
        list.reset({200, 100});
        list.beginOverlay();
        list.addText(Plane::of({10.3f, 10, 1, 1}), words, {font, size}, Color::white());
        return photo(list);
    }

    Stage stage;
    std::vector<std::string> logged;
    // Takes what the renderer logs, at any level, so an empty list means that it had nothing to
    // say.
    Log log{[this](Log::Level, std::string_view line) { logged.emplace_back(line); }};
    OffscreenRenderer renderer{log};
};

TEST_F(Painting, SpritesLieWhereTheyBelongInOrderTintedAndMirrored) {
    writeSvg("corner.svg", 40,
             R"(<rect width="40" height="40" fill="#fff"/><rect width="20" height="20" fill="#f00"/>)");
    stage.load(R"(
        - {name: Camera, components: {Camera: {background: [0, 0, 0.4]}}}
        - {name: Plain, position: [-8, 3], components: {Sprite: {image: corner.svg, size: [4, 4]}}}
        - {name: Mirrored, position: [-8, -3], scale: [-1, 1],
           components: {Sprite: {image: corner.svg, size: [4, 4], color: [0.5, 1, 1]}}}
        - {name: Veil, components: {Sprite: {size: [2, 2], color: [0, 1, 0, 0.5], order: 1}}}
        - {name: Beneath, components: {Sprite: {size: [4, 4], color: [1, 0, 0]}}}
        - {name: Light, position: [5, 3], components: {Sprite: {size: [2, 2], color: [1, 1, 1, 0.4], additive: true}}}
        - {name: Wire, components: {Line: {points: [[4, -3], [8, -3]], width: 1, color: [1, 1, 0]}}})");
    const Photo picture = nextFrame();
    // Plain covers pixels 0 to 40 both ways, with its red quarter at the top left. Mirrored has
    // the red on the right, at (30, 70), and its tint halves 255 to 128. Veil is listed before
    // Beneath but has the higher order, so green at half strength over red gives (128, 128, 0).
    // Light adds 0.4 * 255 = 102 to each channel, so the blue background rises from 102 to 204.
    EXPECT_EQ(picture.size(), PixelSize(200, 100));
    EXPECT_THAT(picture.at(10, 10), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(10, 30), IsRgb(255, 255, 255));
    EXPECT_THAT(picture.at(30, 70), IsRgb(128, 0, 0));
    EXPECT_THAT(picture.at(10, 70), IsRgb(128, 255, 255));
    EXPECT_THAT(picture.at(100, 50), IsRgb(128, 128, 0));
    EXPECT_THAT(picture.at(150, 20), IsRgb(102, 102, 204));
    EXPECT_THAT(picture.at(160, 80), IsRgb(255, 255, 0));
    EXPECT_THAT(picture.at(190, 50), IsRgb(0, 0, 102));
}

TEST_F(Painting, ScaledPicturesHaveNoFringesSeamsOrShimmer) {
    writeSvg("dot.svg", 8, R"(<circle cx="4" cy="4" r="3" fill="#fff"/>)");
    stage.writePicture("wall.svg", 7, 7);
    std::string stripes;
    // Black bars 2 wide at every fourth pixel, so exactly half of the picture is covered.
    for (int x = 0; x < 256; x += 4) stripes += fmt::format(R"(<rect x="{}" width="2" height="256"/>)", x);
    writeSvg("stripes.svg", 256, stripes);
    // The two walls meet at x 0.03, which is inside pixel 100, where each covers a part of it and
    // a careless blend would let the black behind show through. Stripes squeezes 256 pixels into
    // 23, about 11 to one, so it needs averaging to come out as an even grey.
    stage.load(R"(
        - {name: Camera, components: {Camera: {}}}
        - {name: Left, position: [-9.97, 0], components: {Sprite: {image: wall.svg, size: [20, 10]}}}
        - {name: Right, position: [10.03, 0], components: {Sprite: {image: wall.svg, size: [20, 10]}}}
        - {name: Dot, position: [-5, 3], rotation: 20, components: {Sprite: {image: dot.svg, size: [4, 4]}}}
        - {name: Stripes, position: [0, -3], components: {Sprite: {image: stripes.svg, size: [2.3, 2.3]}}})");
    const Photo picture = nextFrame();
    // Row 20 crosses both the seam between the walls and the turned white dot, so a dark pixel
    // anywhere means a seam or a fringe.
    for (int x = 0; x < 200; ++x) ASSERT_THAT(picture.at(x, 20), IsRgb(255, 255, 255)) << x;
    // Half black over white is 128. The columns stop short of the edges of the picture, which
    // reach from 88.5 to 111.5.
    for (int x = 91; x < 109; ++x) ASSERT_THAT(picture.at(x, 80), IsRgb(128, 128, 128)) << x;
}

TEST_F(Painting, CamerasStackOverABlackScreen) {
    stage.load(R"(
        - {name: Low, components: {Camera: {background: [0, 0, 1]}, Vignette: {}}}
        - {name: High, position: [100, 0], components: {Camera: {depth: 1, background: [0, 0, 0, 0]}, Vignette: {}}}
        - {name: Far, position: [100, 0], components: {Sprite: {color: [1, 0, 0]}}})");
    // Far is in view of High alone, which draws on top. Beside it High's clear background lets
    // through the blue of Low.
    const Photo picture = nextFrame();
    EXPECT_THAT(picture.at(100, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(110, 50), IsRgb(0, 0, 255));

    // With no camera left the screen must turn black instead of keeping the last picture.
    stage.object("Low").destroy();
    stage.object("High").destroy();
    stage.frames();
    EXPECT_THAT(nextFrame().at(100, 50), IsRgb(0, 0, 0));
}

TEST_F(Painting, ACaptureKeepsAlphaOnlyWhenAsked) {
    DrawList list;
    list.reset({3, 3});
    list.beginOverlay();
    list.addQuad(Plane::of({0, 0, 3, 1}), nullptr, {1, 0, 0, 0.4f});
    // The colour comes multiplied by its alpha: red 1 at 0.4 is 102, the same as the alpha. A row
    // that was not drawn on stays fully clear, and without the alpha channel the same pixel reads
    // as opaque.
    EXPECT_EQ(photo(list, Channels::Rgba).at(0, 0), glm::ivec4(102, 0, 0, 102));
    EXPECT_EQ(photo(list, Channels::Rgba).at(0, 2), glm::ivec4(0));
    EXPECT_EQ(photo(list, Channels::Rgb).at(0, 0), glm::ivec4(102, 0, 0, 255));
}

TEST_F(Painting, ABrokenPictureIsLoggedOnceAndDrawsNothing) {
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end.
    stage.write("broken.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40", 24));
    stage.load(R"(
        - {name: Camera, components: {Camera: {}}}
        - {name: Broken, components: {Sprite: {image: broken.png}}})");
    // Two pictures are drawn, but the failure is logged once, so it is remembered and not tried
    // anew for each frame.
    nextFrame();
    EXPECT_THAT(nextFrame().at(100, 50), IsRgb(0, 0, 0));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken.png")));
}

TEST_F(Painting, APictureIsDecodedAtItsMeasuredSizeOrSmallerWhenItHasTooManyShapes) {
    stage.write("wide.svg", R"(<svg width="100%" height="100%" viewBox="0 0 6000 3000">)"
                            R"(<rect width="6000" height="3000" fill="#f00"/></svg>)");
    std::string shapes;
    // Each shape covers the whole picture, so the work is 100 * 2048 * 2048, about 419 million
    // pixels; at 1000 by 1000 it is 100 million. So many layers at half strength add up to a solid
    // green.
    for (int shape = 0; shape < 100; ++shape)
        shapes += R"(<rect width="2048" height="2048" fill="#0f0" opacity="0.5"/>)";
    writeSvg("busy.svg", 2048, shapes);
    stage.load(R"(
        - {name: Camera, components: {Camera: {}}}
        - {name: Wide, position: [-5, 0], components: {Sprite: {image: wide.svg, size: [10, 10]}}}
        - {name: Busy, position: [5, 0], components: {Sprite: {image: busy.svg, size: [10, 10]}}})");
    const ImageFile& wide = *stage.get<Sprite>("Wide").image;
    // 6000 by 3000 is brought down to a longer side of 4096, and the other side follows at half of
    // that. This happens without a warning, as the log checked below names just the busy picture.
    EXPECT_EQ(Bitmap::decode(wide).size, PixelSize(4096, 2048));

    const Photo picture = nextFrame();
    EXPECT_THAT(picture.at(50, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(150, 50), IsRgb(0, 255, 0));
    EXPECT_THAT(logged,
                ElementsAre("'busy.svg' has too many shapes to draw in time at 2048 by 2048 pixels, so it is "
                            "drawn at 1000 by 1000"));
}

TEST_F(Painting, APictureIsDecodedAsItWasMeasuredOrNotAtAll) {
    writeSvg("fifo.svg", 64, "");
    writeSvg("busier.svg", 64, "");
    const auto red = [](int width) {
        return Bitmap{{width, 2}, std::vector<std::uint32_t>(2 * width, 0xff0000ff)}
            .png(Channels::Rgba)
            .value();
    };
    stage.write("wider.png", red(2));
    // Loading measures the three pictures. The files are swapped after that, so what is decoded no
    // longer fits what was measured.
    stage.load(R"(
        - {name: Fifo, components: {Sprite: {image: fifo.svg}}}
        - {name: Busier, components: {Sprite: {image: busier.svg}}}
        - {name: Wider, components: {Sprite: {image: wider.png}}})");

    const std::filesystem::path fifo = stage.get<Sprite>("Fifo").image->path;
    std::filesystem::remove(fifo);
    // Opening a pipe to read it normally blocks until someone writes to it, so decoding has to
    // refuse it or the test would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string shapes;
    // The size is still 64 by 64; it is the number of shapes that has grown, from none to 20,000.
    for (int shape = 0; shape < 20'000; ++shape) shapes += R"(<rect width="64" height="64"/>)";
    writeSvg("busier.svg", 64, shapes);
    stage.write("wider.png", red(4));
    for (const std::string_view name : {"Fifo", "Busier", "Wider"}) {
        // Wider went from 2 to 4 pixels across, so the new size must be refused too, not read into
        // a space meant for the old one.
        EXPECT_THROW(Bitmap::decode(*stage.get<Sprite>(name).image), std::runtime_error) << name;
    }
}

TEST_F(Painting, AnSvgIsDrawnOnlyAsItWasMeasured) {
    // Each paints all of its picture red by a way that the rasteriser has and the measure does not.
    const std::string_view hidden[] = {
        R"(<!-- > <rect width="64" height="64" fill="#f00"/> <!-- -->)",
        R"(<style>.all { fill: #f00 }</style><rect class="all" width="64" height="64"/>)",
        R"(<svg width="1" height="1"/><rect width="1" height="1" fill="#f00"/>)",
        R"(<linearGradient stroke="#f00" stroke-width="64"/><path d="M0,32 H64"/>)",
    };
    std::string objects;
    for (std::size_t i = 0; i < std::size(hidden); ++i) {
        writeSvg(fmt::format("hidden{}.svg", i), 64, hidden[i]);
        objects +=
            fmt::format("\n- {{name: Hidden{0}, components: {{Sprite: {{image: hidden{0}.svg}}}}}}", i);
    }
    stage.load(objects);
    for (std::size_t i = 0; i < std::size(hidden); ++i) {
        const Bitmap bitmap = Bitmap::decode(*stage.get<Sprite>(fmt::format("Hidden{}", i)).image);
        // Index 32 * 64 + 32 is the pixel in the middle of the picture, and the lowest byte is its
        // red. A value of 0 shows that the hidden shape was not painted.
        EXPECT_EQ(bitmap.pixels.at(32 * 64 + 32) & 0xff, 0) << hidden[i];
    }
}

TEST_F(Painting, DashesThatWouldTakeTooLongAreDrawnSolidWithAWarning) {
    // Dashes and gaps of 0.04 along a line of 256 would make 6400 pieces. The line in far.svg is
    // short, but it is moved so far out that it too counts as too long to dash.
    writeSvg("fine.svg", 256,
             R"(<path d="M0,128 H256" stroke="#f00" stroke-width="256" stroke-dasharray="0.04"/>)");
    writeSvg("far.svg", 64,
             R"svg(<path d="M0,32 H64" stroke="#f00" stroke-dasharray="8" transform="translate(1e9)"/>)svg");
    writeSvg("dashed.svg", 64,
             R"(<path d="M0,32 H64" stroke="#f00" stroke-width="64" stroke-dasharray="16"/>)");
    stage.load(R"(
        - {name: Camera, components: {Camera: {}}}
        - {name: Fine, position: [-5, 0], components: {Sprite: {image: fine.svg, size: [10, 10]}}}
        - {name: Far, position: [-5, 0], components: {Sprite: {image: far.svg, size: [10, 10]}}}
        - {name: Dashed, position: [5, 0], components: {Sprite: {image: dashed.svg, size: [10, 10]}}})");
    const Photo picture = nextFrame();
    EXPECT_THAT(picture.at(50, 50), IsRgb(255, 0, 0));
    // The picture of 64 is drawn 100 wide from x 100, so a dash of 16 takes 25 pixels: the first
    // one ends at 125 and the gap ends at 150. Pixel 112 is therefore in a dash and 137 in a gap,
    // which shows that ordinary dashes are kept.
    EXPECT_THAT(picture.at(112, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(137, 50), IsRgb(0, 0, 0));
    const auto solid = [](std::string_view file) {
        return fmt::format("'{}' has dashes that would take too long to draw, so its strokes are drawn solid",
                           file);
    };
    EXPECT_THAT(logged, UnorderedElementsAre(solid("fine.svg"), solid("far.svg")));
}

TEST_F(Painting, ColorCurvesDrainAndRemapColours) {
    loadWithEffect("ColorCurves: {saturation: 0, contrast: 1, shadows: [0, 0, 1], highlights: [1, 0, 1]}");
    const Photo picture = nextFrame();
    // Without saturation the brown becomes a grey of 0.299 * 0.8 + 0.587 * 0.4 + 0.114 * 0.2,
    // about 0.497. Between blue shadows and magenta highlights the red then comes to 127 while the
    // blue stays full. Black takes the colour of the shadows.
    EXPECT_THAT(picture.at(50, 50), IsRgb(127, 0, 255));
    EXPECT_THAT(picture.at(150, 50), IsRgb(0, 0, 255));
}

TEST_F(Painting, VignetteDarkensTheCornersAlone) {
    loadWithEffect("Vignette: {amount: 0.5}");
    const Photo picture = nextFrame();
    EXPECT_THAT(picture.at(95, 50), IsRgb(204, 102, 51));
    // The bottom left corner is used because the white mark lies in the top left one. Its red must
    // fall from 204 to below 110.
    EXPECT_LT(picture.at(2, 97).r, 110);
}

TEST_F(Painting, BlurSoftensEdgesAndKeepsFlatColour) {
    loadWithEffect("Blur: {amount: 8}");
    const Photo picture = nextFrame();
    // The edge is at 100, so brown must lose some of its 204 just before it and black must gain
    // some just after. Pixel 50 is far enough from it to see nothing but brown.
    EXPECT_LT(picture.at(96, 50).r, 180);
    EXPECT_GT(picture.at(103, 50).r, 25);
    EXPECT_THAT(picture.at(50, 50), IsRgb(204, 102, 51));
}

TEST_F(Painting, DepthOfFieldLeavesTheHeightInFocusSharp) {
    loadWithEffect("DepthOfField: {amount: 8, focus: 0.2, range: 0.1}");
    const Photo picture = nextFrame();
    // The focus is measured from the bottom: 0.2 is row 80 of 100, where black begins right beside
    // the edge. At row 20, well outside the range, brown spills over it.
    EXPECT_THAT(picture.at(101, 80), IsRgb(0, 0, 0));
    EXPECT_GT(picture.at(101, 20).r, 40);
}

TEST_F(Painting, MotionBlurLeavesAFadingTrail) {
    loadWithEffect("MotionBlur: {amount: 0.5}");
    stage.get<Sprite>("Half").color = Color::black();
    // The half is black now, so what is seen is the trail alone: 204 * 0.5 = 102, and half of that
    // again in the next picture.
    EXPECT_THAT(nextFrame().at(50, 50), IsRgb(102, 51, 26));
    EXPECT_THAT(nextFrame().at(50, 50), IsRgb(51, 26, 13));
}

TEST_F(Painting, GrainChangesEveryFrameAndKeepsTheBrightness) {
    loadWithEffect("Grain: {amount: 0.5}");
    const Photo picture = nextFrame();
    EXPECT_FALSE(picture == nextFrame());
    int sum = 0;
    for (int x = 0; x < 100; ++x) sum += picture.at(x, 50).g;
    // Single pixels vary, so the mean of the green over 100 brown pixels is compared with the 102
    // it has without grain.
    EXPECT_NEAR(sum / 100, 102, 4);
}

TEST_F(Painting, ThreeScriptsHaveAllTheirGlyphs) {
    const Photo missing = text("\U0010FFFD");
    // The missing character is reported, which proves that the log would tell. The list is emptied
    // here so that the check at the end sees later lines alone.
    EXPECT_THAT(std::exchange(logged, {}), ElementsAre(HasSubstr("U+10FFFD")));
    for (const char* letter : {"g", "ﮒ", "灯"}) {
        // A letter has to differ both from the sign for a missing glyph and from a blank, since
        // either could stand where a font lacks it.
        EXPECT_FALSE(text(letter) == missing) << letter;
        EXPECT_FALSE(text(letter) == text(" ")) << letter;
    }
    text("“Lili…” ﺩﻮﺑ ﻦﺷﻭﺭ ﻍﺍﺮﭼ ﮊ ﯽﮐ\u200c؟،۱۳۳ 有人为我留了一盏灯。");
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Painting, ArialAndTheDefaultFontAreLiberationSans) {
    EXPECT_TRUE(text("Gloam", 30, "Arial.ttf") == text("Gloam", 30, "Liberation Sans"));
    EXPECT_TRUE(text("Gloam") == text("Gloam", 30, "Liberation Sans"));
    // Shows that the comparison can fail, so the two matches above mean something.
    EXPECT_FALSE(text("Gloam", 30, "WenQuanYi Micro Hei") == text("Gloam"));
}

TEST_F(Painting, JoinedPersianLettersTouch) {
    for (const float size : {17.0f, 23.4f, 40.0f}) {
        const Photo picture = text("ﺐﺒﺴﺒﺑ", size);
        std::string columns;
        for (int x = 0; x < 200; ++x) {
            int ink = 0;
            for (int y = 0; y < 100; ++y) ink += picture.at(x, y).r;
            // Adds up the ink of each column and marks it as filled above 160, less than one fully
            // white pixel, so that faint edges do not count.
            columns += ink > 160 ? '#' : ' ';
        }
        // One unbroken run of filled columns with blanks on both sides: a gap between two letters
        // would split it, and text cut off at the border would have no blank there.
        EXPECT_THAT(columns, testing::MatchesRegex(" +#+ +")) << size;
    }
}

TEST_F(Painting, TextSurvivesTheAtlasFillingUp) {
    const Photo before = text("Gloam");
    DrawList list;
    list.reset({200, 100});
    list.beginOverlay();
    list.addText(Plane::of({10.3f, 10, 1, 1}), "Gloam", {{}, 30}, Color::white());
    // A hundred sizes of two large letters crowd the atlas after Gloam has been added to the same
    // list. They stand at y 500, below the picture, so they take up room without being seen.
    for (float size = 200; size < 300; ++size)
        list.addText(Plane::of({0, 500, 1, 1}), "MW", {{}, size}, Color::white());
    // The early glyphs must still be right when the list is drawn, although later ones needed
    // their space, and again in a picture drawn afterwards.
    EXPECT_TRUE(photo(list) == before);
    EXPECT_TRUE(text("Gloam") == before);
}

}  // namespace
}  // namespace gloam
