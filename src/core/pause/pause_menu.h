#pragma once

#include "core/language/rules.h"

namespace gloam {

// On the main camera: pauses the game and draws the pause menu. While a cutscene has it disabled, there is
// no pausing. In the layout's names, Dokme is button, Fasele gap, Ertefa height and Tul width.
class TouchPauseMenu final : public Component {
public:
    bool isPaused = false;
    Skin newSkin, newSkinEng;
    int FaseleLeft = 0, FaseleUp = 0;
    int FaseleDokme1 = 0, FaseleDokme2 = 0, FaseleDokme3 = 0, FaseleDokme4 = 0;
    int ErtefaDokme = 0, TulDokme = 0;
    std::string Dokme1, Dokme1eng;    // resume
    std::string Dokme2, Dokme2eng;    // not shown
    std::string Dokme3, Dokme3eng;    // leave
    std::string Dokme41, Dokme41eng;  // graphics to Low
    std::string Dokme42, Dokme42eng;  // graphics to High
    std::string HelpText, HelpTexteng;
    float HelpHeight = 0;
    Style HelpStyle, HelpStyleeng;
    Sound SoundClip;
    GLOAM_FIELDS(isPaused, newSkin, newSkinEng, FaseleLeft, FaseleUp, FaseleDokme1, FaseleDokme2,
                 FaseleDokme3, FaseleDokme4, ErtefaDokme, TulDokme, Dokme1, Dokme2, Dokme3, Dokme41, Dokme42,
                 Dokme1eng, Dokme2eng, Dokme3eng, Dokme41eng, Dokme42eng, HelpText, HelpTexteng, HelpHeight,
                 HelpStyle, HelpStyleeng, SoundClip)
    GLOAM_METHODS(PauseTheGame, UnPauseTheGame)

    void onCreate() override;
    void onFrame() override;
    void onGui(Gui& gui) override;

    void PauseTheGame();
    void UnPauseTheGame();

private:
    enum class Action { Resume, Secrets, Leave, LowGraphics, HighGraphics };

    void thePauseMenu(Gui& gui, Tongue tongue);
    Routine press(int& slot, Action action);
    void showMenu(bool on);

    Ref<AudioSource> SoundSource;
};

}  // namespace gloam
