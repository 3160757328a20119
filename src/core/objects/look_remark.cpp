/*
 * Chooses a remark about the tapped object, shows it and takes it away after a while. onFrame
 * waits until typekon and Clicked are set and nothing is on screen, then calls remarkOn, which
 * moves i on and puts a line or a refusal in word. beginRemark copies word to currentWord, lowers
 * both flags and starts Timer, and onGui draws until Timer empties currentWord.
 */
#include "core/objects/look_remark.h"

#include "core/idioms/hand_off.h"
#include "core/idioms/virtual_screen.h"
#include "core/inventory/inventory.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

// Remarks come in three sizes, by their length.
constexpr int kLongestShort = 18;
// So 18 units are short, 19 to 37 medium, and 38 or more long. Timer uses this limit too.
constexpr int kLongestMedium = 37;

struct Layout {
    Rect box;
    float signY;
    int persianLineLength = 38;
    float englishSignOffset = 317;
};

// For a full box of {0, 0, 380, 60}, a short remark gets {165, 16, 200, 40} with its sign at
// height 31, and a medium one {-12, 15, 380, 40} with its sign at 30.
Layout layoutFor(int length, Rect full) {
    const float middle = full.y + full.height / 2;
    if (length > kLongestMedium) return {full, full.y + 38};
    if (length > kLongestShort) return {{full.x - 12, middle - 15, full.width, full.height / 1.5f}, middle};
    return {{full.x + full.width / 2 - 25, middle - 14, full.width / 1.9f, full.height / 1.5f},
            middle + 1,
            19,
            155};
}

}  // namespace

void Type::onCreate() {
    const Tongue tongue = ThreeLanguageRule(preferences());
    // Set only here, so refusals keep this language while say and onGui ask for the preference
    // each time. With None the field's own value stays.
    if (tongue != Tongue::None) Language = textIn(tongue, "Farsi", "English", "Chinese");
}

Ref<Inventory> Type::inventory() const {
    return get<Inventory>();
}

void Type::onFrame() {
    if (HudLayers(object()).paused()) {
        NeedChek = false;
        i = -1;
        textAlpha = 0;
        currentWord.clear();
    }
    const Ref<Object> tapped = PointGo2::tappedObject(world());
    const auto usable = tapped ? tapped->get<Objects>() : Ref<Objects>();
    if (usable && !usable->Need.empty() && usable->Need == inventory()->NeedName) NeedChek = true;
    // Walking up starts over; another tap on the spot brings the next line.
    if (Player->get<PointGo2>()->chek == 1) i = -1;
    if (input().pressed()) Clicked = true;
    // Timer starts this at 0, so a remark is fully opaque after about 0.83 seconds.
    if (textAlpha < 1.1f) textAlpha += 1.2f * frameTime();

    if (!tapped || !world().statics<PointGo2>().typekon || !Clicked || !currentWord.empty()) return;
    if (usable) remarkOn(*usable);
    if (const auto simple = tapped->get<ObjectSimple>()) remarkOn(*simple);
}

void Type::remarkOn(const Objects& target) {
    turnToNextOf(target.itemDescription);
    if (!inventory()->selected) {
        say(target.itemDescription);
    } else if (NeedChek) {
        // The item fits, so nothing is said. The empty word still passes through beginRemark,
        // where Timer clears NeedChek without a wait.
        word.clear();
    } else if (!target.Pickable) {
        refuse(RefusalLines::forObjects(Language));
    }
    beginRemark();
}

void Type::remarkOn(const ObjectSimple& target) {
    turnToNextOf(target.objectDescription);
    if (mainCamera()) {
        inventory()->selected ? refuse(RefusalLines::forObjectSimple(Language))
                              : say(target.objectDescription);
    }
    beginRemark();
}

void Type::turnToNextOf(const std::vector<DescriptClass>& lines) {
    // With three lines i runs 0, 1, 2 and back to 0, and Finished is set at 2. An empty list
    // leaves i at 0, so say must test for that before it calls at().
    i = i + 1 < std::ssize(lines) ? i + 1 : 0;
    Finished = i + 1 == std::ssize(lines);
}

void Type::say(const std::vector<DescriptClass>& lines) {
    const Tongue tongue = ThreeLanguageRule(preferences());
    if (lines.empty()) {
        word.clear();
    } else if (tongue != Tongue::None) {
        word = lines.at(i).in(tongue);
    }
}

void Type::refuse(RefusalLines::Table table) {
    if (!table.empty()) word = table[random().whole(0, static_cast<int>(table.size()))];
    // The selection is dropped, so the next tap can bring the object's own line.
    inventory()->selected = false;
}

void Type::beginRemark() {
    TypeText(word);
    world().statics<PointGo2>().typekon = false;
    Clicked = false;
    start(Timer());
}

Routine Type::Timer() {
    textAlpha = 0;
    if (!word.empty()) co_await seconds(unitCount(word) > kLongestMedium ? 3.7f : 2.5f);
    NeedChek = false;
    currentWord.clear();
}

void Type::onGui(Gui& gui) {
    const Tongue tongue = ThreeLanguageRule(preferences());
    if (!gui.drawing() || currentWord.empty() || word.empty() || !ShowText || tongue == Tongue::None) return;
    VirtualScreen::use(gui, GuiDepth::kFade);
    gui.color.a = textAlpha;

    const Layout layout = layoutFor(unitCount(word), {xx, yy, ww, hh});
    const Style& style = tongue == Tongue::Persian   ? MySkin
                         : tongue == Tongue::English ? MySkinEng
                                                     : MySkinCh;
    gui.label(layout.box, displayed_(tongue, currentWord, layout.persianLineLength), style);

    if (Finished || !ContinueSign || tongue == Tongue::Chinese) return;
    const float signX = layout.box.x + (tongue == Tongue::Persian ? 5 : layout.englishSignOffset);
    gui.fittedPicture({signX, layout.signY, ContinueSign->size.x, ContinueSign->size.y}, ContinueSign);
}

}  // namespace gloam
