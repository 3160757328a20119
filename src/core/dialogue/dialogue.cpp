/*
 * Plays a conversation line by line. Run shows the first line after a wait, and later ones come
 * through advance, called by a tap, by the timer routine or by GoNextByAnim; it restarts the fade,
 * then moves on or sets Finished. They all share j: alphaText looks ahead to line j + 1,
 * showNextLine raises j, and onGui draws line j.
 */
#include "core/dialogue/dialogue.h"

#include "core/idioms/staging.h"
#include "core/idioms/virtual_screen.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr Rect kBox{0, 0, 728, 125};
constexpr Rect kPortrait{728, 6, 64, 64};
constexpr Color kOwnVoice = Color::bytes(162, 171, 171);
constexpr Color kFriendlyVoice = Color::bytes(103, 178, 143);
constexpr Color kHostileVoice = Color::bytes(212, 160, 160);

// Used for whatever language is not Persian. It overwrites these fields in each pass that draws a
// line, so values that content gives them have no effect.
void imposeEnglishLook(Style& style) {
    style.padding.left = style.padding.right = 25;
    style.padding.top = 15;
    style.overflow = {2, 2, 2, 2};
    style.font = "Arial.ttf";
    style.fontSize = 22;
    style.wrap = true;
}

}  // namespace

void Dialogue::onStart() {
    Languagee = ThreeLanguageRule(preferences());
    // Room for the longest line, so that showing one asks for no memory.
    std::size_t longest = 0;
    for (const TextsClass& line : Texts) {
        longest = std::max(longest, textIn(Languagee, line.Text, line.TextEng, line.TextCh).size());
    }
    currentWord.reserve(longest);
    if (!Texts.empty()) poseSpeakers(Texts.front());
    if (!StartByTouch && !ChangeByAnim && !PreventChange) start(Run());
}

void Dialogue::onTap() {
    // The exchange stands last so that a tap uses up the one start only when the other conditions
    // hold.
    if (StartByTouch && !ChangeByAnim && !std::exchange(once2, true)) start(Run());
}

Routine Dialogue::Run() {
    if (DisableWalkAtFirst) lockPlayer(true);
    co_await seconds(WaitBeforeStart);
    StartShowing = true;
    // At the first line j is still -1, so alphaText poses nobody; onStart has done that already.
    if (!Finished) start(alphaText());
    showNextLine();
    co_await seconds(1);
    CanPassTheTexts = true;
    if (!ChangeByTime) co_return;
    co_await seconds(lineTime());
    start(GoNextByTime());
}

void Dialogue::onFrame() {
    if (ChangeByTime || ChangeByAnim || PreventChange || !CanPassTheTexts || Finished || !input().pressed())
        return;
    advance(true);
}

Routine Dialogue::GoNextByTime() {
    while (!Finished) {
        // The wait comes after the step because Run has already waited out the first line.
        advance();
        co_await seconds(lineTime());
    }
}

void Dialogue::GoNextByAnim() {
    if (DisableWalkAtFirst) lockPlayer(true);
    if (Finished) return;
    StartShowing = true;
    advance();
}

void Dialogue::advance(bool posesCamera) {
    guiAlpha = 0;
    // Has to start before showNextLine raises j. With j at 0, it poses the speakers for the second
    // line and sets DialogueNumber to 2.
    start(alphaText());
    if (hasNextLine()) {
        if (posesCamera && Cameraa) setPose(Cameraa, nextLine().CameraPos);  // after the speakers
        return showNextLine();
    }
    Finished = true;
    if (EnableWalkAtEnd) lockPlayer(false);
}

const TextsClass& Dialogue::nextLine() const {
    // Content can set j, and any value below -1 would pass hasNextLine and then index before the
    // start of the list.
    if (j < -1 || !hasNextLine()) throw std::out_of_range("it has no line to show");
    return Texts[j + 1];
}

void Dialogue::showNextLine() {
    const TextsClass& line = nextLine();
    currentWord = textIn(Languagee, line.Text, line.TextEng, line.TextCh);
    ++j;
}

Routine Dialogue::alphaText() {
    if (j != -1 && hasNextLine()) poseSpeakers(nextLine());
    // Adding a double keeps a very large j from overflowing int.
    DialogueNumber = truncated(j + 2.0);
    co_await seconds(0.1f);
    while (guiAlpha < 1) {
        guiAlpha += 0.04f;
        co_await seconds(0.01f);
    }
}

void Dialogue::poseSpeakers(const TextsClass& line) const {
    if (Person1) setPose(Person1, line.FirstPersonPos);
    if (Person2) setPose(Person2, line.SecondPersonPos);
}

void Dialogue::lockPlayer(bool locked) const {
    if (const auto player = Person1 ? Person1->get<PointGo2>() : Ref<PointGo2>())
        player->DisableWalking = locked;
}

// A whole second for every nine characters, and three at least.
float Dialogue::lineTime() const {
    // The division drops the remainder: 44 units give 4 seconds, while 20 give 2, which is raised
    // to 3.
    return static_cast<float>(std::max(unitCount(currentWord) / 9, 3));
}

void Dialogue::onGui(Gui& gui) {
    if (!gui.drawing() || Finished || !StartShowing || currentWord.empty()) return;
    VirtualScreen::use(gui, GuiDepth::kFade);
    if (j == 0) gui.color.a = guiAlpha;  // the box fades in once, each line anew
    gui.fittedPicture(kBox, TextBg);
    gui.color.a = guiAlpha;

    const bool own = Texts.at(j).IsItFirstPerson;
    Style& style = Languagee == Tongue::Persian ? TextStyle : TextStyleEng;
    if (Languagee != Tongue::Persian) imposeEnglishLook(style);
    // Both speakers share one style, so the colour is set again in each drawing pass.
    style.color = own ? kOwnVoice : NextOneIsGood ? kFriendlyVoice : kHostileVoice;
    gui.label(kBox, displayed_(Languagee, currentWord, Limit), style);
    const bool mirrored = own ? IsHeInRightSide : IsSecondInRight;
    gui.fittedPicture(kPortrait, own ? FirstPerson : SecondPerson, mirrored ? -1 : 1);
}

}  // namespace gloam
