#pragma once

#include "core/language/rules.h"

namespace gloam {

// Pages through a text on its object's UI text with two buttons. A Persian and an English reader sit on the
// same object and share the buttons; the language decides which of them answers.
class PagedText : public Component {
public:
    Ref<UiButton> NextButton, PrevButton;
    GLOAM_FIELDS(NextButton, PrevButton)
    GLOAM_METHODS(TaskOnClick, TaskOnClickPrev)

    void TaskOnClick() { turnTo(i + 1); }
    void TaskOnClickPrev() { turnTo(i - 1); }

protected:
    // `place` is where the text stands within its parent once a page has been turned.
    PagedText(Tongue tongue, Vec2 place) : tongue_(tongue), place_(place) {}

    bool serves() const { return PersianOrEnglishRule(preferences()) == tongue_; }
    void showPage() const;
    void takePlace() const;
    void listenToButtons();

private:
    virtual const std::vector<std::string>& pages() const = 0;
    void turnTo(int page);

    Tongue tongue_;
    Vec2 place_;
    int i = 0;  // the page shown
};

// The Persian pages.
class UiTextReader final : public PagedText {
public:
    std::vector<std::string> txts;
    GLOAM_MORE_FIELDS(PagedText, txts)

    UiTextReader() : PagedText(Tongue::Persian, {262.49f, 91}) {}
    void onCreate() override;
    void onStart() override;

private:
    const std::vector<std::string>& pages() const override { return txts; }
};

// The pages for every other language.
class UiTextReaderEn final : public PagedText {
public:
    std::vector<std::string> Entxts;
    Font EngFont;
    GLOAM_MORE_FIELDS(PagedText, Entxts, EngFont)

    UiTextReaderEn() : PagedText(Tongue::English, {-288, 91}) {}
    void onCreate() override;
    void onStart() override;

private:
    const std::vector<std::string>& pages() const override { return Entxts; }
};

}  // namespace gloam
