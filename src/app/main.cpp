// gloam plays the game in a window.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/all_kinds.h"
#include "core/language/rules.h"
#include "engine/base/text.h"
#include "engine/content/pack.h"
#include "engine/platform/preferences.h"
#include "engine/world/world.h"
#include "frontend/startup/saving_notice.h"
#include "host/desktop.h"

namespace gloam {
namespace {

// These are the exit codes of the process, so their order matters: 0 for a game played, 1 for a
// failure, 2 for a wrong command line.
enum ExitStatus { kPlayed, kFailed, kBadUsage };

struct Options {
    std::string content = bundledContent();
    std::string scene;
    std::string data;
    bool fullScreen = false;
};

ExitStatus play(const Options& options) {
    Log log;
    const Kinds kinds = allKinds();
    Pack pack(options.content, kinds);
    // Every error in the pack is logged before giving up, so one run shows them all.
    for (const std::string& error : pack.errors()) log.error(error);
    if (log.errors() > 0) return kFailed;
    // No --scene means the pack's own start scene; either one is checked before a window opens.
    const std::string& scene = options.scene.empty() ? pack.startScene() : options.scene;
    if (!pack.hasScene(scene)) {
        log.error(fmt::format("there is no scene '{}'{}", scene, didYouMean(scene, pack.sceneNames())));
        return kFailed;
    }

    const UserFolders folders =
        options.data.empty() ? UserFolders::standard() : UserFolders::within(options.data);
    Desktop desktop(log, folders, options.fullScreen);
    Preferences preferences(log, folders.data);
    if (const auto notice = savingNotice(preferences)) desktop.tell(notice->text, notice->font);
    // Beginning in mid-game skips the language screen, and without a language nobody speaks.
    if (scene != pack.startScene() && !LanguagePreference::exists(preferences)) {
        LanguagePreference::set(preferences, Tongue::English);
    }
    // Declared last, so it is destroyed first, while the pack, desktop, preferences and log it was
    // given still exist.
    World world(pack, desktop.platform(), preferences, log);
    if (!world.enterScene(scene)) return kFailed;
    desktop.play(world);
    // A failed save counts as a failure even after a whole game, so that a caller learns of it
    // from the exit status.
    return preferences.save() ? kPlayed : kFailed;
}

// The parser writes straight into options, so whatever the command line leaves out keeps its
// default from Options.
ExitStatus run(int argc, char** argv) {
    Options options;
    CLI::App app("A point-and-click horror adventure in four episodes.", "gloam");
    app.set_version_flag("--version", "gloam " GLOAM_VERSION);
    app.add_option("--content", options.content, "Play this content folder instead of the bundled game")
        ->type_name("DIR");
    app.add_option("--scene", options.scene, "Begin in this scene")->type_name("NAME");
    app.add_option("--data", options.data,
                   "Keep preferences and captures here (default: ~/.local/share/gloam)")
        ->type_name("DIR");
    app.add_flag("--fullscreen", options.fullScreen, "Fill the whole display");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. Its exit prints the text and returns 0 for
        // those, so they end as kPlayed, while a real mistake ends as kBadUsage.
        return app.exit(error) == 0 ? kPlayed : kBadUsage;
    }
    return play(options);
}

}  // namespace
}  // namespace gloam

int main(int argc, char** argv) {
    try {
        return gloam::run(argc, argv);
    } catch (const std::exception& error) {
        // Exceptions from loading or play end up here, as a single line and exit status 1.
        std::cerr << "gloam: " << gloam::oneLine(error.what()) << '\n';
        return gloam::kFailed;
    }
}
