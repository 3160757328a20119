#include "frontend/screenshots/screenshots.h"

#include <fmt/chrono.h>

#include "frontend/idioms/navigation.h"

namespace gloam {
namespace {

using Channels = Photographer::Channels;

// A failure is logged.
bool writePng(const Component& owner, const DrawList& picture, Channels channels,
              const std::filesystem::path& file) {
    const Platform& platform = owner.world().platform();
    const auto png = platform.photographer.png(picture, channels);
    if (png && platform.system.writeFile(file, *png)) return true;
    owner.log().error(owner.world().about(owner, "could not write the screenshot " + file.string()));
    return false;
}

// Every capture, whatever asks, goes through one gate: one at a time, and at most one a second.
bool admitCapture(const Component& asking) {
    PacedGate& shots = asking.world().statics<CameraCapture>().shots;
    return shots.admits(asking.clock().realNow(), false, asking.object().name(), asking.log());
}

}  // namespace

// In the shape asked for, as large as it may be.
PixelSize CameraCapture::shotSize() const {
    const Vec2 asked = glm::max(Vec2(resWidth, resHeight), Vec2(1));
    const Vec2 largest(world().platform().photographer.largest());
    const double scale = std::min({1.0, largest.x / double(asked.x), largest.y / double(asked.y),
                                   std::sqrt(kMostPixels / (double(asked.x) * asked.y))});
    return glm::max(PixelSize(glm::floor(asked * static_cast<float>(scale))), 1);
}

Routine ShareScreenshot::TakeAndShareShot() {
    co_await endOfFrame();
    System& system = world().platform().system;
    const std::filesystem::path file = system.cacheFolder() / "shared img.png";
    if (!admitCapture(*this) || !writePng(*this, world().drawList(), Channels::Rgb, file)) co_return;

    const Tongue tongue = PersianOrEnglishRule(preferences(), LanguageKey::Required);
    if (tongue != Tongue::None) system.share(file, SubjectText, textIn(tongue, FaMainText, MainText));
    activate(AllBtns);
    activate(ThanksBtn);
}

std::optional<std::filesystem::path> CameraCapture::capture(std::string_view subfolder, Channels channels) {
    if (!std::exchange(takeHiResShot, false)) return std::nullopt;
    // A copy of the game that does not hold the data folder writes nothing in it, as it said when it started.
    // The picture to share goes to the cache, which is no copy's own.
    if (!preferences().writes()) {
        warn("this copy of the game does not hold its data folder, so it writes no screenshot");
        return std::nullopt;
    }
    if (!admitCapture(*this)) return std::nullopt;
    const DrawList picture = world().scenery().photograph(*get<Camera>(), shotSize());
    const std::filesystem::path file = world().platform().system.dataFolder() / subfolder /
                                       fmt::format("screen_{}x{}_{:%Y-%m-%d_%H-%M-%S}.png", picture.size.x,
                                                   picture.size.y, fmt::localtime(std::time(nullptr)));
    if (!writePng(*this, picture, channels, file)) return std::nullopt;
    log().info("Took screenshot to: " + file.string());
    return file;
}

void shot::onLateFrame() {
    if (backKeyPressed(*this)) TakeHiResShot();
    capture("screenshots", Channels::Rgb);
}

void PngScreenShot::onLateFrame() {
    if (const auto key = keyNamed(CaptureKey); !key) {
        warn(fmt::format("there is no key '{}'", CaptureKey));
    } else if (input().pressed(*key)) {
        TakeHiResShot();
    }
    if (const auto file = capture("", Channels::Rgba)) world().platform().system.openFile(*file);
}

}  // namespace gloam
