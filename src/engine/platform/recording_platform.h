#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace gloam {

// A machine that only remembers what it was asked to do: for the driver and for tests.
class RecordingPlatform final : Display, Photographer, Mixer, System, Ads {
public:
    struct Sounding {
        std::string sound;  // its path within the pack
        Settings settings;
    };

    Platform platform() { return {*this, *this, *this, *this, *this}; }

    // ---- How it behaves

    PixelSize size{800, 480};
    bool desktop = true;
    bool adIsLoaded = false;
    Photographer* photographer = nullptr;  // without one, nothing can be captured
    std::filesystem::path folder;          // if set, files are really written, below it
    bool writesFail = false;
    bool keepsRecords = true;  // off, it only answers, and keeps nothing of what it was asked

    // ---- What it was asked

    // A line for each request that has no other trace, such as "openLink https://example.org".
    std::vector<std::string> requests;
    std::map<std::filesystem::path, std::string> files;
    std::map<Voice, Sounding> voices;
    float masterVolume = 1;
    Listener adListener;

private:
    PixelSize nativeSize() const override { return size; }
    bool isDesktop() const override { return desktop; }
    void setFullScreen(bool on) override { note("fullScreen", on ? "on" : "off"); }
    void setOrientation(Orientation to) override {
        note("orientation", to == Orientation::Any ? "any" : "left");
    }
    void keepAwake() override { note("keepAwake"); }
    void forceFrameRate(int rate) override { note("forceFrameRate", std::to_string(rate)); }

    std::optional<std::string> png(const DrawList& list, Channels channels) override;
    PixelSize largest() const override;

    void play(Voice voice, const SoundFile& sound, float fromSeconds, const Settings& settings) override;
    void change(Voice voice, const Settings& settings) override {
        if (keepsRecords) voices.at(voice).settings = settings;
    }
    void stop(Voice voice) override { voices.erase(voice); }
    void finish(Voice voice) override { voices.erase(voice); }
    void setMasterVolume(float volume) override { masterVolume = volume; }

    std::filesystem::path dataFolder() const override { return folder.empty() ? "data" : folder; }
    std::filesystem::path cacheFolder() const override { return dataFolder() / "cache"; }
    bool writeFile(const std::filesystem::path& file, std::string_view bytes) override;
    void openLink(const std::string& address) override { note("openLink", address); }
    void openFile(const std::filesystem::path& file) override { note("openFile", file); }
    void share(const std::filesystem::path& picture, const std::string& subject,
               const std::string& text) override {
        note("share", picture.string() + " | " + subject + " | " + text);
    }
    void vibrate(int milliseconds) override { note("vibrate", std::to_string(milliseconds)); }
    void cancelVibration() override { note("cancelVibration"); }

    void configure(const std::string& application) override { note("configureAds", application); }
    void prepare(const std::string& placement) override { note("prepareAd", placement); }
    bool isLoaded(const std::string&) const override { return adIsLoaded; }
    void show(const std::string& placement) override;
    void listen(Listener listener) override { adListener = std::move(listener); }

    void note(const std::string& request, const std::string& detail = "");
};

}  // namespace gloam
