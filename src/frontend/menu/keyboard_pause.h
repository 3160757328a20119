#pragma once

#include "engine/engine.h"

namespace gloam {

// A pause menu worked with the keyboard, laid out on a screen of 890 by 500. In the layout's names, Dokme is
// button, Fasele gap, Ertefa height and Tul width.
class PauseMenu final : public Component {
public:
    bool isPaused = false;
    int selectedIndex = 0;
    int FaseleLeft = 0, FaseleUp = 0;
    int FaseleDokme1 = 0, FaseleDokme2 = 0, FaseleDokme3 = 0, FaseleDokme4 = 0;
    int ErtefaDokme = 0, TulDokme = 0;
    std::string Dokme1, Dokme2, Dokme3, Dokme4;
    Skin MySkin;
    GLOAM_FIELDS(isPaused, selectedIndex, FaseleLeft, FaseleUp, FaseleDokme1, FaseleDokme2, FaseleDokme3,
                 FaseleDokme4, ErtefaDokme, TulDokme, Dokme1, Dokme2, Dokme3, Dokme4, MySkin)

    void onFrame() override;
    void onGui(Gui& gui) override;

private:
    void pause(bool on);
    void close();
    void moveSelection(int by);

    bool clicked = false;  // Return has been pressed since the selection last moved
};

}  // namespace gloam
