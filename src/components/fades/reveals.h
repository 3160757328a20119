#pragma once

#include "engine/engine.h"

namespace gloam {

// Opens a scene from under a tinted picture, then switches itself off.
class Reveal : public Component {
public:
    // A little over 1, so that the cover holds for a moment before it thins.
    static constexpr float kCovered = 1.1f;
    static constexpr int kDepth = -400;

    Image FadeTexture;
    float FadeSpeed = 0;  // opacity per second
    float Red = 0, Green = 0, Blue = 0;
    GLOAM_FIELDS(FadeTexture, FadeSpeed, Red, Green, Blue)

    void onStart() override { start(thinOut()); }

protected:
    void draw(Gui& gui, int depth) const;

private:
    Routine thinOut();
    float FadeOpacity = kCovered;
};

// The reveal at a depth of the scene's choosing.
class FadeIn final : public Reveal {
public:
    int FadeDepth = kDepth;
    GLOAM_MORE_FIELDS(Reveal, FadeDepth)

    void onGui(Gui& gui) override { draw(gui, FadeDepth); }
};

// The reveal that lies on top of an ordinary FadeIn.
class FadeIn400 final : public Reveal {
public:
    void onGui(Gui& gui) override { draw(gui, kDepth - 50); }
};

// The whole of an intro scene: it is revealed, covered again and left.
class FadeInOut final : public Component {
public:
    Image FadeTexture;
    float RedIn = 0, GreenIn = 0, BlueIn = 0;
    float RedOut = 0, GreenOut = 0, BlueOut = 0;
    float WaitTime = 0;  // from the start until the covering begins
    float FadeInSpeed = 0, FadeOutSpeed = 0;
    std::string LevelToGo;
    std::string LevelToGoEn;      // for every language but Persian
    bool ChangeLvlIfEng = false;  // choose between the two; with no language set, stay
    GLOAM_FIELDS(FadeTexture, RedIn, GreenIn, BlueIn, RedOut, GreenOut, BlueOut, WaitTime, FadeInSpeed,
                 FadeOutSpeed, LevelToGo, LevelToGoEn, ChangeLvlIfEng)

    void onStart() override { start(hold()); }
    void onFrame() override;
    void onGui(Gui& gui) override;

private:
    Routine hold();
    void leave() const;

    float FadeOpacity = Reveal::kCovered;
    bool timeIsUp_ = false;
    bool covering_ = false;
};

// A vignette over the picture.
class Vinteg final : public Component {
public:
    Image VintegTexture;
    GLOAM_FIELDS(VintegTexture)

    void onGui(Gui& gui) override;
};

}  // namespace gloam
