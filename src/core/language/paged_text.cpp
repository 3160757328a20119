/*
 * Shows a page when the scene starts and turns it as the two buttons are clicked. Both readers
 * hear each click, so turnTo asks again which of them serves the language, and each keeps its own
 * page index.
 */
#include "core/language/paged_text.h"

#include "core/language/persian_fix.h"

namespace gloam {

void PagedText::turnTo(int page) {
    // A click past either end changes nothing: with three pages, Next on index 2 asks for 3 and is
    // ignored.
    if (!serves() || page < 0 || page >= std::ssize(pages())) return;
    i = page;
    takePlace();
    showPage();
}

void PagedText::showPage() const {
    get<UiText>()->text = displayed(tongue_, pages().at(i), PersianFix::Persian::kOneLine);
}

void PagedText::takePlace() const {
    object().setLocalPosition(Vec3(place_, 0));
}

void PagedText::listenToButtons() {
    NextButton->listen(*this, [this] { TaskOnClick(); });
    PrevButton->listen(*this, [this] { TaskOnClickPrev(); });
}

void UiTextReader::onCreate() {
    if (serves()) showPage();
}

void UiTextReader::onStart() {
    if (!serves()) remove();
    listenToButtons();
}

void UiTextReaderEn::onCreate() {
    if (!serves()) return;
    disable(get<UiTextReader>());
    showPage();
}

void UiTextReaderEn::onStart() {
    if (serves()) {
        UiText& text = *get<UiText>();
        text.font = EngFont;
        text.align = Align::MiddleLeft;
        takePlace();
    }
    listenToButtons();
}

}  // namespace gloam
