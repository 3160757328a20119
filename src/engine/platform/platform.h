#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

// Everything the engine asks of the machine it runs on. The desktop host is one implementation and
// RecordingPlatform is the other.
namespace gloam {

struct DrawList;
struct SoundFile;

using PixelSize = glm::ivec2;

enum class Orientation { Any, LandscapeLeft };

class Display {
public:
    virtual ~Display() = default;

    virtual PixelSize nativeSize() const = 0;
    virtual bool isDesktop() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void keepAwake() = 0;
    // Gives up vertical sync and aims for this many frames a second.
    virtual void forceFrameRate(int framesPerSecond) = 0;
};

// Draws off screen.
class Photographer {
public:
    enum class Channels { Rgb, Rgba };
    virtual ~Photographer() = default;

    // The bytes of a PNG of the list's own size, or of the largest of its shape that fits largest(); nothing
    // if it cannot be drawn.
    virtual std::optional<std::string> png(const DrawList& list, Channels channels) = 0;
    // The largest picture that it draws, as the graphics driver allows.
    virtual PixelSize largest() const = 0;
};

// Makes the sounds that the engine has decided on. It reports nothing back.
class Mixer {
public:
    using Voice = unsigned;  // never reused
    struct Settings {
        float volume = 1;  // 0..1
        float pitch = 1;   // 0 holds the sound where it is
        float pan = 0;     // -1 left, 1 right
        bool loop = false;
        bool operator==(const Settings&) const = default;
    };
    virtual ~Mixer() = default;

    virtual void play(Voice voice, const SoundFile& sound, float fromSeconds, const Settings& settings) = 0;
    virtual void change(Voice voice, const Settings& settings) = 0;
    virtual void stop(Voice voice) = 0;
    // By the engine's clock the voice has played to its end. The last of it may still ring out.
    virtual void finish(Voice voice) = 0;
    virtual void setMasterVolume(float volume) = 0;
};

// The operating system: folders, other applications and the vibration motor.
class System {
public:
    virtual ~System() = default;

    virtual std::filesystem::path dataFolder() const = 0;
    virtual std::filesystem::path cacheFolder() const = 0;
    // Makes the folder if need be. False when the file could not be written.
    virtual bool writeFile(const std::filesystem::path& file, std::string_view bytes) = 0;
    virtual void openLink(const std::string& address) = 0;
    virtual void openFile(const std::filesystem::path& file) = 0;
    virtual void share(const std::filesystem::path& picture, const std::string& subject,
                       const std::string& text) = 0;
    virtual void vibrate(int milliseconds) = 0;
    virtual void cancelVibration() = 0;
};

// A rewarded-video service.
class Ads {
public:
    struct Listener {
        std::function<void(const std::string& placement)> loaded;
        std::function<void(bool rewarded)> closed;
        std::function<void()> failed;
    };
    virtual ~Ads() = default;

    virtual void configure(const std::string& application) = 0;
    virtual void prepare(const std::string& placement) = 0;
    virtual bool isLoaded(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
    // It is called between frames.
    virtual void listen(Listener listener) = 0;
};

struct Platform {
    Display& display;
    Photographer& photographer;
    Mixer& mixer;
    System& system;
    Ads& ads;
};

}  // namespace gloam
