/*
 * Feeds damaged copies of good files to the readers of scenes, clips, animators, preferences, XML
 * and Persian text, and counts the copies that are handled badly. For each file, feed takes the
 * original from the corpus, makes a few seeded random changes and passes the text to a check that
 * tells whether the reader coped. The files of the pack are tried in a headless game. Afterwards
 * the original is put back, so that the next file is tried in a pack with no other damage.
 */
#include "app/all_kinds.h"
#include "core/language/persian_fix.h"
#include "engine/base/files.h"
#include "engine/content/xml.h"
#include "fuzz/campaigns.h"
#include "harness/headless_game.h"
#include "harness/temporary_folder.h"

namespace fs = std::filesystem;

namespace gloam::fuzz {
namespace {

// Stands in a file beside the pack. If an error ever quotes it, that file was read.
constexpr std::string_view kSecret = "outsideThePack";

// clang-format off
constexpr auto kSyntax = std::to_array<std::string_view>({
    "{", "}", "[", "]", ": ", ", ", "- ", "\n", "\n  ", "\"", "'", "#", "&a ", "*a", "---\n", "? ", "|\n", "!!int ",
    "<", ">", "</", "&amp;", "<![CDATA[", "\\", "\xff", "\xf0\x9f", "\u0644\u0627", "\u200c", {"\0", 1}});
constexpr auto kValues = std::to_array<std::string_view>({
    "0", "-1", "1e38", "-1e38", "1e-38", "1e999", ".nan", "2147483647", "-2147483648", "0.5", "true", "~", "\"\"",
    "[]", "{}", "[0, 0]", "Player", "Player/Arm", "../outside.yaml", "/etc/hostname", "templates/spark.yaml",
    "clips/wave.yaml", "animators/figure.yaml", "scenes/Room.yaml", "art"});
// clang-format on

void mutate(std::string& text, Random& random) {
    // The place may be the very end of the text, where replace and insert append and erase does
    // nothing; any further and they would throw std::out_of_range.
    const auto place = [&] {
        return static_cast<std::size_t>(random.whole(0, static_cast<int>(text.size()) + 1));
    };
    const std::size_t at = place();
    const auto length = static_cast<std::size_t>(random.whole(1, 24));
    switch (random.whole(0, 10)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random.whole(0, 256))); break;
        case 1: text.erase(at, random.whole(0, 8) == 0 ? text.npos : length); break;
        case 2: text.insert(at, text.substr(place(), length)); break;
        case 3: text.insert(at, random.pick(kSyntax)); break;
        // With "x: 5, y: 6" and at 0, the colon is found at 1, start becomes 3 and the 5 alone is
        // replaced. When no colon or comma follows, npos + 1 wraps to 0 and the search begins at
        // the top of the text.
        default:
            // Most changes swap one value for another, which leaves a file that still parses.
            const std::size_t start = text.find_first_not_of(" [", text.find_first_of(":,", at) + 1);
            if (start == text.npos || text[start] == '\n' || text[start] == '{') break;
            text.replace(start, text.find_first_of(",]}\n", start) - start, random.pick(kValues));
    }
}

class Readers {
public:
    explicit Readers(const fs::path& corpus) : corpus_(corpus) {
        fs::copy(corpus, folder_.path() / "pack", fs::copy_options::recursive);
        // The value ../outside.yaml in kValues leads from the pack's root to this file, so a
        // reader that follows it would come upon the secret.
        folder_.write("outside.yaml", fmt::format("{}: 1", kSecret));
    }

    // A file of the pack, played in a small scene that uses it.
    bool content(const std::string& file, const std::string& scene, const std::string& text) {
        folder_.write("pack/" + file, text);
        Pack pack(folder_.path() / "pack", kinds_);
        HeadlessGame game(pack);
        const bool loaded = game.world.enterScene(scene);
        for (int frame = 0; loaded && frame < 3; ++frame) game.world.frame(Clock::kLongestFrame);
        const auto leaks = [](const std::string& line) { return line.find(kSecret) != line.npos; };
        // A refusal must leave an error in the log, and no complaint may quote the secret, whether
        // the scene loaded or not.
        return (loaded || game.log.errors() > 0) && std::ranges::none_of(game.complaints, leaks);
    }

    // Whatever is made of them must be the same after a save.
    bool preferences(const std::string& text) {
        const fs::path data = folder_.path() / "data";
        // What an earlier text left behind, above all its .damaged file, would otherwise vouch for
        // this one.
        fs::remove_all(data);
        folder_.write("data/preferences.yaml", text);
        Log quiet([](Log::Level, std::string_view) {});
        std::string lang;
        {
            Preferences first(quiet, data);
            if (quiet.warnings() > 0) return fs::exists(data / "preferences.yaml.damaged");
            first.set("fresh", 1);
            if (!first.save()) return false;
            lang = first.text("lang");
        }
        // The left side reads the saved file first, so the count of warnings on the right covers
        // that reading too.
        return Preferences(quiet, data).text("lang") == lang && quiet.warnings() == 0;
    }

    int feed(const std::string& file, Share share, auto isHandled) {
        const std::string original = readFile(corpus_ / file, 64 << 20).bytes;
        Random random;
        int faults = 0;
        for (; share.amount > 0; --share.amount, ++share.seed) {
            random.seed(share.seed);
            std::string text = original;
            for (int changes = random.whole(1, 4); changes > 0; --changes) mutate(text, random);
            nowTrying(fmt::format("{} as\n{}", file, text));
            if (isHandled(text)) continue;
            fmt::print(stderr, "{} is mishandled as\n{}\n", file, text);
            ++faults;
        }
        folder_.write("pack/" + file, original);
        return faults;
    }

private:
    const Kinds kinds_ = allKinds();
    fs::path corpus_;
    TemporaryFolder folder_;
};

}  // namespace

int feedReaders(const fs::path& corpus, Share share) {
    Readers readers(corpus);
    int faults = 0;
    for (const auto& [file, scene] : {std::pair{"scenes/Room.yaml", "Room"},
                                      {"clips/wave.yaml", "Figure"},
                                      {"animators/figure.yaml", "Figure"}}) {
        faults += readers.feed(file, share, std::bind_front(&Readers::content, &readers, file, scene));
    }
    faults += readers.feed("preferences.yaml", share, std::bind_front(&Readers::preferences, &readers));
    // Entities that multiply the text would break this limit: 100 bytes may give at most 400.
    // Refused input counts as handled.
    faults += readers.feed("language.xml", share, [](const std::string& text) {
        const auto root = parseXml(text);
        return !root || root->text.size() <= 4 * text.size();
    });
    // The line length follows from the text, so a reported text is enough to repeat the case: 0
    // bytes give -2 and 49 give 47. Sizes are compared in units, since joined letter forms can
    // take more bytes than plain ones.
    return faults + readers.feed("persian.txt", share, [](const std::string& text) {
        // Shaping never adds more than the blanks at the two ends.
        const int lineLength = static_cast<int>(text.size() % 50) - 2;
        return toUnits(PersianFix::Persian::Fix(text, lineLength)).size() <= toUnits(text).size() + 2;
    });
}

}  // namespace gloam::fuzz
