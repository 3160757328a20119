#pragma once

#include "engine/engine.h"

namespace gloam {

// A few words over everything else that fade in, stay a while and fade out. A component holds one as
// `prompt` and lists its fields.
struct FadingPrompt {
    float TimeToShow = 3;
    float xx = 48, yy = 384;  // the style aligns the text about this point of the virtual screen
    Style TextStyle;
    float guiAlpha = 0;
    bool once = false;  // from full opacity until it has faded out

    // The opacity moves by `step` once a frame.
    Routine show(float step = 0.01f);
    void draw(Gui& gui, std::string_view text) const;
};

// A prompt that comes up by itself and then takes its object away.
class TimedPrompt : public Component {
public:
    float WaitToShow = 2;
    FadingPrompt prompt;
    GLOAM_FIELDS(WaitToShow, prompt.TimeToShow, prompt.xx, prompt.yy, prompt.TextStyle)

    void onStart() override { start(showAndGo()); }

private:
    Routine showAndGo();
};

}  // namespace gloam
