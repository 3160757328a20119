#pragma once

#include "core/objects/refusal_lines.h"
#include "core/objects/tappable.h"

namespace gloam {

// On the main camera: shows what the player has to say about the object he has walked up to.
class Type final : public Component {
public:
    Image ContinueSign;  // shown while more lines follow
    Style MySkin, MySkinEng, MySkinCh;
    float xx = 0, yy = 0, ww = 0, hh = 0;  // the box of a long remark
    Ref<Object> Player;
    bool ShowText = true;
    bool Clicked = true;    // a pointer has gone down since the last remark began
    std::string Language;   // of the refusals: "Farsi", "English" or "Chinese"
    bool Finished = false;  // this is the object's last line
    GLOAM_FIELDS(ContinueSign, MySkin, MySkinEng, MySkinCh, xx, yy, ww, hh, Player, ShowText, Clicked,
                 Language, Finished)
    GLOAM_METHODS(TypeText, Timer)

    void onCreate() override;
    void onFrame() override;
    void onGui(Gui& gui) override;

    void TypeText(const std::string& /*ignored*/) { currentWord = word; }  // all at once
    Routine Timer();                                                       // takes the remark away again

private:
    void remarkOn(const Objects& target);
    void remarkOn(const ObjectSimple& target);
    void turnToNextOf(const std::vector<DescriptClass>& lines);
    void say(const std::vector<DescriptClass>& lines);
    void refuse(RefusalLines::Table table);
    void beginRemark();
    Ref<Inventory> inventory() const;

    std::string word;         // the remark chosen last
    std::string currentWord;  // the one on screen
    int i = -1;               // its place among the object's lines
    DisplayedText displayed_;
    float textAlpha = 0;
    bool NeedChek = false;  // the item pressed last is the one that the tapped object needs
};

}  // namespace gloam
