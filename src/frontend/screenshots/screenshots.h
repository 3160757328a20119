#pragma once

#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "engine/platform/paced_gate.h"

namespace gloam {

// Hands a picture of the screen to the system's share sheet, then shows the buttons that hid for it.
class ShareScreenshot final : public Component {
public:
    std::string SubjectText;
    std::string MainText;  // for every language but Persian
    std::string FaMainText;
    Ref<Object> AllBtns, ThanksBtn;
    GLOAM_FIELDS(SubjectText, MainText, FaMainText, AllBtns, ThanksBtn)
    GLOAM_METHODS(TakeAndShareShot)

    Routine TakeAndShareShot();
};

// Marks a share button, and does nothing.
class NativeScreenshotShare final : public Component {};

// For developers, on a camera: writes its view to a PNG of the size asked for in the data folder, within
// what the graphics driver draws and kMostPixels. At most one capture a second is taken, this or a shared
// one, whatever asks.
class CameraCapture : public Component {
public:
    // A page for print (2550 by 3300), the largest that the game's own captures ask for, has 8.4 million.
    // Twice that takes 0.8 s and 320 MB to draw and write with a software driver, the page half as much.
    static constexpr double kMostPixels = 4096.0 * 4096;

    struct Statics {
        PacedGate shots{"take the screenshot of"};
    };

    int resWidth, resHeight;
    GLOAM_FIELDS(resWidth, resHeight)
    GLOAM_METHODS(TakeHiResShot)

    void TakeHiResShot() { takeHiResShot = true; }

protected:
    CameraCapture(int width, int height) : resWidth(width), resHeight(height) {}

    // If one has been asked for. Gives the file, once it is written; a failure is not tried again.
    std::optional<std::filesystem::path> capture(std::string_view subfolder, Photographer::Channels channels);

private:
    PixelSize shotSize() const;

    bool takeHiResShot = false;
};

// Captures a page for print on the back key.
class shot final : public CameraCapture {
public:
    shot() : CameraCapture(2550, 3300) {}

    void onLateFrame() override;
};

// Captures with transparency on a key, and opens the file.
class PngScreenShot final : public CameraCapture {
public:
    std::string CaptureKey = "c";
    GLOAM_MORE_FIELDS(CameraCapture, CaptureKey)

    PngScreenShot() : CameraCapture(1920, 1080) {}

    void onLateFrame() override;
};

}  // namespace gloam
