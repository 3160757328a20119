#pragma once

#include "core/language/rules.h"

namespace gloam {

// One line of a conversation, and the poses that go with it.
struct TextsClass {
    std::string Text, TextEng, TextCh;
    bool IsItFirstPerson = false;
    int FirstPersonPos = 0, SecondPersonPos = 0;
    int CameraPos = 0;  // only when a tap brings the line
    GLOAM_FIELDS(Text, TextEng, TextCh, IsItFirstPerson, FirstPersonPos, SecondPersonPos, CameraPos)
};

// A conversation in a box along the top of the screen. It plays once. Scripts keep it disabled, enable it to
// begin and wait for `Finished`.
class Dialogue final : public Component {
public:
    int j = -1;  // the line shown
    bool StartByTouch = false;
    bool ChangeByTime = false;  // otherwise a tap anywhere brings the next line
    bool ChangeByAnim = false;  // only GoNextByAnim does, the first one too
    float WaitBeforeStart = 2;
    Image TextBg;
    Image FirstPerson, SecondPerson;                        // portraits
    Ref<Object> Person1, Person2, Cameraa;                  // all optional
    bool IsHeInRightSide = false, IsSecondInRight = false;  // mirror the portraits
    bool NextOneIsGood = false;                             // the second person speaks in green, not red
    Style TextStyle, TextStyleEng;
    std::vector<TextsClass> Texts;
    bool Finished = false;
    int Limit = 0;           // the length of a Persian line
    int DialogueNumber = 0;  // of the line shown, from 1
    bool DisableWalkAtFirst = true;
    bool EnableWalkAtEnd = false;
    bool PreventChange = false;  // holds taps off; set from the beginning, it also holds off the start
    GLOAM_FIELDS(j, StartByTouch, ChangeByTime, ChangeByAnim, WaitBeforeStart, TextBg, FirstPerson,
                 SecondPerson, Person1, Person2, Cameraa, IsHeInRightSide, IsSecondInRight, NextOneIsGood,
                 TextStyle, TextStyleEng, Texts, Finished, Limit, DialogueNumber, DisableWalkAtFirst,
                 EnableWalkAtEnd, PreventChange)
    GLOAM_METHODS(PreventChangeDialogue, AllowChangeDialogue, GoNextByAnim, Run, GoNextByTime, alphaText)

    void onStart() override;
    void onTap() override;
    void onFrame() override;
    void onGui(Gui& gui) override;

    void PreventChangeDialogue() { PreventChange = true; }
    void AllowChangeDialogue() { PreventChange = false; }
    void GoNextByAnim();
    Routine Run();
    Routine GoNextByTime();
    Routine alphaText();  // poses the speakers for the coming line, and fades it in

private:
    void advance(bool posesCamera = false);  // only taps pose the camera
    void showNextLine();
    void poseSpeakers(const TextsClass& line) const;
    void lockPlayer(bool locked) const;
    bool hasNextLine() const { return j < std::ssize(Texts) - 1; }
    const TextsClass& nextLine() const;
    float lineTime() const;

    std::string currentWord;
    DisplayedText displayed_;
    bool StartShowing = false;
    bool CanPassTheTexts = false;
    bool once2 = false;  // a tap has started it
    float guiAlpha = 0;
    Tongue Languagee = Tongue::None;
};

// Whether the conversation on that object has ended.
inline bool dialogueFinished(const Ref<Object>& object) {
    return object->get<Dialogue>()->Finished;
}

}  // namespace gloam
