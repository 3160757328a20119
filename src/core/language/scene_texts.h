#pragma once

#include "core/language/persian_fix.h"

// Components that fill or shape the UiText or TextMesh of their object.
namespace gloam {

// Shapes the Persian that its UI text holds.
class PersianUiText final : public Component {
public:
    int Limit = PersianFix::Persian::kOneLine;
    GLOAM_FIELDS(Limit)

    void onStart() override;
};

// Shows a Persian text of its own, shaped.
class SampleFa final : public Component {
public:
    std::string test;
    GLOAM_FIELDS(test)

    void onCreate() override;
};

// Replaces the scene's Persian text for players of the English game.
class EnglishOverride : public Component {
public:
    std::string EngText;
    Font EngFont;
    int FontSize = 0;
    GLOAM_FIELDS(EngText, EngFont, FontSize)

protected:
    bool applies() const;
    void writeTo(auto& target) const {
        target.text = EngText;
        target.font = EngFont;
        target.fontSize = FontSize;
    }
};

// For a UI text.
class LanguageUiText final : public EnglishOverride {
public:
    void onCreate() override { apply(); }
    void onEnable() override { apply(); }

private:
    void apply() const;
};

// For a text in the scene. "//" breaks the line.
class Language3dText final : public EnglishOverride {
public:
    void onCreate() override;
};

// Keeps its UI text at `Text1`.
class TxtChanger final : public Component {
public:
    std::string Text1;
    GLOAM_FIELDS(Text1)
    GLOAM_METHODS(ChangeText)

    void onFrame() override { get<UiText>()->text = Text1; }
    void ChangeText() {}
};

// The last three do nothing, but scenes may carry them.

class NewUiText final : public Component {
public:
    int Limit = 72;
    std::string text;
    bool tashkeel = true;
    bool hinduNumbers = true;
    GLOAM_FIELDS(Limit, text, tashkeel, hinduNumbers)
};

class TextFarsi final : public Component {
public:
    std::string Txt;
    GLOAM_FIELDS(Txt)
};

class Persian3dText final : public Component {};

}  // namespace gloam
