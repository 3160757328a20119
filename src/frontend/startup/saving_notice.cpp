/*
 * Builds the message for a player whose progress is not being kept. savingNotice() gives nothing
 * if the preferences can be written; otherwise it settles the language, takes the words for the
 * lock's state from reasonFor(), has them made ready for drawing and adds the path concerned.
 */
#include "frontend/startup/saving_notice.h"

#include "core/language/persian_fix.h"
#include "core/language/rules.h"

namespace gloam {
namespace {

using State = FolderLock::State;

struct Words {
    std::string persian, english, chinese;
};

// Why, in each language.
const Words& reasonFor(State state) {
    static const Words kInUse{"یک نسخه ی دیگر از بازی باز است،  پس این یکی ذخیره نمی کند",
                              "Another copy of the game is open, so this one will not save",
                              "游戏的另一个副本已经打开，所以这个副本不会保存"};
    // From here on the English and Chinese texts end in a colon, because savingNotice() puts a
    // path on the line below. kInUse gets no path, and so has none.
    static const Words kLink{"این نسخه ذخیره نمی کند،  چون فایل قفلش یک پیوند است",
                             "This copy will not save, because its lock file is a link:",
                             "这个副本不会保存，因为它的锁文件是一个链接："};
    static const Words kNotFile{"این نسخه ذخیره نمی کند،  چون فایل قفلش فایل معمولی نیست",
                                "This copy will not save, because its lock file is not a plain file:",
                                "这个副本不会保存，因为它的锁文件不是普通文件："};
    static const Words kRefused{"این نسخه ذخیره نمی کند،  چون فایل قفلش باز نمی شود",
                                "This copy will not save, because its lock file cannot be opened:",
                                "这个副本不会保存，因为它的锁文件无法打开："};
    static const Words kNoFolder{"این نسخه نمی تواند ذخیره کند،  چون پوشه اش ساخته نمی شود",
                                 "This copy cannot save, because its folder cannot be made:",
                                 "这个副本无法保存，因为它的文件夹无法创建："};
    switch (state) {
        case State::LockIsLink: return kLink;
        case State::LockIsNotFile: return kNotFile;
        case State::LockRefused: return kRefused;
        case State::NoFolder: return kNoFolder;
        case State::Unclaimed:
        case State::Held:
        case State::HeldByAnother: break;
    }
    return kInUse;
}

}  // namespace

std::optional<SavingNotice> savingNotice(const Preferences& preferences) {
    const FolderLock& lock = preferences.lock();
    if (preferences.writes()) return std::nullopt;
    Tongue tongue = ThreeLanguageRule(preferences);
    if (tongue == Tongue::None) tongue = Tongue::English;
    const Words& words = reasonFor(lock.state());
    SavingNotice notice{displayed(tongue, textIn(tongue, words.persian, words.english, words.chinese),
                                  PersianFix::Persian::kOneLine),
                        tongue == Tongue::Persian ? "Noto Naskh Arabic" : ""};
    // A second copy has nothing wrong to point at.
    if (!preferences.folderInUse()) {
        // Without a folder there is no lock file to show, so the folder that should hold it is
        // named: for "saves/lock" that is "saves".
        const auto place = lock.state() == State::NoFolder ? lock.file().parent_path() : lock.file();
        // Added after displayed() has run, so the path itself is not reshaped.
        notice.text += '\n' + place.string();
    }
    return notice;
}

}  // namespace gloam
