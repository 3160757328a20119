// gloam-drive plays and checks content without a window. docs/driver.md is its manual.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/all_kinds.h"
#include "drive/runner.h"
#include "drive/survey.h"
#include "engine/base/text.h"
#include "engine/content/pack.h"
#include "engine/world/world.h"
#include "host/folders.h"
#include "host/offscreen_renderer.h"

namespace fs = std::filesystem;

namespace gloam::drive {
namespace {

// main returns these as the process's exit status: 0 for a pass, 1 for a failed run or check, 2
// for a malformed command line or script. The order of the names sets the numbers.
enum ExitStatus { kPassed, kFailed, kBadUsage };

struct RunOptions {
    std::string script;
    std::string content;
    std::string data;
    bool draw = false;
    bool strict = false;
};

// Starts the renderer when it is first needed, so that a script that draws nothing needs no OpenGL.
class LazyRenderer final : public Photographer {
public:
    explicit LazyRenderer(Log& log) : log_(log) {}

    // Later calls return the same renderer, so the pointer that `run` binds to it stays good for
    // as long as this object lives.
    OffscreenRenderer& started() const { return renderer_ ? *renderer_ : renderer_.emplace(log_); }
    std::optional<std::string> png(const DrawList& list, Channels channels) override {
        return started().png(list, channels);
    }
    PixelSize largest() const override { return started().largest(); }

private:
    Log& log_;
    mutable std::optional<OffscreenRenderer> renderer_;  // even a question about it starts it
};

// A `content` folder in the working directory wins over the bundled one. With the error_code
// overload, a folder that cannot be examined counts as absent and nothing is thrown.
fs::path defaultContent() {
    std::error_code ignored;
    return fs::is_directory("content", ignored) ? "content" : bundledContent();
}

// The script is loaded before the content, so a malformed one ends in kBadUsage without the pack
// being read. Errors in the pack end the run before a world is built.
ExitStatus run(const RunOptions& options) {
    const Script script = loadScript(options.script);
    const Kinds kinds = allKinds();
    Log log;
    Pack pack(options.content.empty() ? defaultContent() : fs::path(options.content), kinds);
    for (const std::string& error : pack.errors()) log.error(error);
    if (log.errors() > 0) return kFailed;

    // The objects from here on refer to one another, so each is declared after those it uses and
    // destroyed before them.
    LazyRenderer renderer(log);
    RecordingPlatform machine;
    machine.photographer = &renderer;
    machine.folder = options.data;
    Preferences preferences(log, options.data);
    World world(pack, machine.platform(), preferences, log);
    Runner runner(world, machine, std::cout);
    // With --draw the renderer starts here, before the first statement, and is handed the draw
    // list of each frame that the runner plays.
    if (options.draw) runner.afterFrame = std::bind_front(&OffscreenRenderer::draw, &renderer.started());

    std::string failure;
    try {
        runner.play(script);
    } catch (const Failure& thrown) {
        // The message is held back so that the preferences are saved after a failed script too. An
        // exception that is not a Failure goes straight to main and skips the save.
        failure = thrown.what();
    }
    preferences.save();

    const bool warned = options.strict && log.warnings() > 0;
    if (!runner.firstError.empty()) std::cerr << oneLine(runner.firstError) << ": an error was logged\n";
    if (warned && !runner.firstWarning.empty())
        std::cerr << oneLine(runner.firstWarning) << ": a warning was logged\n";
    if (!failure.empty()) std::cerr << oneLine(failure) << '\n';
    // The conditional operator binds loosest, so the three tests together choose the status. A
    // script that played to its end still fails if one error was logged.
    return !failure.empty() || log.errors() > 0 || warned ? kFailed : kPassed;
}

ExitStatus check(const fs::path& content) {
    const auto errors = checkContent(content, allKinds());
    listErrors(errors, std::cout);
    return errors.empty() ? kPassed : kFailed;
}

ExitStatus drive(int argc, char** argv) {
    CLI::App app("Plays and checks Gloam's content without a window.", "gloam-drive");
    app.require_subcommand(1);
    // `run --content` and `check DIR` fill the same field, which works because exactly one
    // subcommand can be parsed.
    RunOptions options;

    CLI::App& running = *app.add_subcommand("run", "Play a script");
    running.add_option("SCRIPT", options.script, "The script")->required();
    running.add_option("--content", options.content, "The content folder (default: the bundled game)")
        ->check(CLI::ExistingDirectory);
    running.add_option("--data", options.data, "Keep preferences and captures in this folder");
    running.add_flag("--draw", options.draw, "Render every frame off screen");
    running.add_flag("--strict", options.strict, "Fail on warnings too");

    CLI::App& checking = *app.add_subcommand("check", "List every error in a content folder");
    checking.add_option("DIR", options.content, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);

    app.add_subcommand("kinds", "List the kinds of component, with their fields and methods");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an exception too. app.exit prints the text and returns 0
        // for it, hence kPassed, while its other codes all become kBadUsage.
        return app.exit(error) == 0 ? kPassed : kBadUsage;
    }
    if (running.parsed()) return run(options);
    if (checking.parsed()) return check(options.content);
    listKinds(allKinds(), std::cout);
    return kPassed;
}

}  // namespace
}  // namespace gloam::drive

int main(int argc, char** argv) {
    using namespace gloam::drive;
    try {
        return drive(argc, argv);
    } catch (const ScriptError& error) {
        // The message already begins with the file, so the program's name is left off. This
        // handler must stay ahead of the one for std::exception, which would catch a ScriptError
        // as well.
        std::cerr << gloam::oneLine(error.what()) << '\n';
        return kBadUsage;
    } catch (const std::exception& error) {
        std::cerr << "gloam-drive: " << gloam::oneLine(error.what()) << '\n';
        return kFailed;
    }
}
