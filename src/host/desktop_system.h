#pragma once

#include "engine/base/log.h"
#include "engine/platform/paced_gate.h"
#include "host/folders.h"
#include "host/opener.h"
#include "host/toast.h"

namespace gloam {

// Files and other applications on a desktop, which has no share sheet and does not vibrate.
class DesktopSystem final : public System {
public:
    DesktopSystem(Log& log, UserFolders folders, Toast& toast)
        : log_(log), folders_(std::move(folders)), toast_(toast) {}

    std::filesystem::path dataFolder() const override { return folders_.data; }
    std::filesystem::path cacheFolder() const override { return folders_.cache; }
    bool writeFile(const std::filesystem::path& file, std::string_view bytes) override;
    void openLink(const std::string& address) override;
    void openFile(const std::filesystem::path& file) override;
    void share(const std::filesystem::path& picture, const std::string& subject,
               const std::string& text) override;
    void vibrate(int) override {}
    void cancelVibration() override {}

private:
    // Through its gate, which holds back what comes too fast, to its opener.
    void open(const std::string& target, PacedGate& gate, Opener& opener);

    Log& log_;
    UserFolders folders_;
    Toast& toast_;
    PacedGate addresses_{"open the address"};
    PacedGate pictures_{"hand to a viewer the picture"};
    Opener browser_, viewer_;
};

// An ad service that never has anything to show.
class NoAds final : public Ads {
public:
    void configure(const std::string&) override {}
    void prepare(const std::string&) override {}
    bool isLoaded(const std::string&) const override { return false; }
    void show(const std::string&) override {}
    void listen(Listener) override {}
};

}  // namespace gloam
