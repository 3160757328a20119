#pragma once

#include "core/language/rules.h"

namespace gloam {

// The main menu: continue, new game and extras, with an exit dialog on the back key. Its object also carries
// a FadeOut and a FadeOutAudioMenu. In the layout's names, Dokme is button, Fasele gap, Ertefa height and Tul
// width.
class touchMenu final : public Component {
public:
    // The values of `dokme`
    static constexpr float kContinue = 1, kNewGame = 2, kExtra = 3;

    Image BtnTex1, BtnTex1eng;            // continue
    Image BtnTex1disbl, BtnTex1disbleng;  // continue, with nothing saved
    Image BtnTex2, BtnTex2eng;            // new game
    Image BtnTex3, BtnTex3eng;            // extras
    Skin newSkin;                         // with the styles "exit", "rate", "exitEng", "rateEng" and ""
    int FaseleLeft = 0, FaseleLeftEng = 0, FaseleUp = 0;
    int FaseleDokme1 = 0, FaseleDokme2 = 0, FaseleDokme3 = 0;
    int TulDokme = 0, ErtefaDokme = 0;
    float yesx = 0, yesy = 0, nox = 0, noy = 0;
    float ratex = 0, RateHeight = 0, SocialHeight = 0;  // the Persian dialog's two links
    Template EffectPrefab;
    Sound SoundClip;   // a click
    Sound SoundStart;  // a new game
    // Shown beside the menu. The second of each set is left alone.
    Ref<Object> Extrabtns1, Extrabtns2, Extrabtns3, Extrabtns4;
    Ref<Object> ExtrabtnsEn1, ExtrabtnsEn2, ExtrabtnsEn3, ExtrabtnsEn4;

    bool goFade = false;       // a choice is confirmed
    float dokme = 0;           // which one
    bool ExitDisable = false;  // a choice is on its way, so the dialog stays hidden
    Ref<AudioSource> SoundSource, SoundSourceStart;
    bool showexit = false;
    bool HideExtraBtns = false;
    bool CanResume = false;
    bool once = true;  // no main button has been pressed yet
    GLOAM_FIELDS(BtnTex1, BtnTex1disbl, BtnTex2, BtnTex3, BtnTex1eng, BtnTex1disbleng, BtnTex2eng, BtnTex3eng,
                 newSkin, FaseleLeft, FaseleLeftEng, FaseleUp, FaseleDokme1, FaseleDokme2, FaseleDokme3,
                 TulDokme, ErtefaDokme, yesx, yesy, nox, noy, ratex, RateHeight, SocialHeight, EffectPrefab,
                 SoundClip, SoundStart, Extrabtns1, Extrabtns2, Extrabtns3, Extrabtns4, ExtrabtnsEn1,
                 ExtrabtnsEn2, ExtrabtnsEn3, ExtrabtnsEn4, goFade, dokme, ExitDisable, SoundSource,
                 SoundSourceStart, showexit, HideExtraBtns, CanResume, once)
    GLOAM_METHODS(DisableMusic, ExitTheGame, HideShowExtraBtnsEn)

    void onCreate() override;
    void onFrame() override;
    void onGui(Gui& gui) override;

    void DisableMusic();
    void ExitTheGame();  // opens or closes the dialog
    void HideShowExtraBtnsEn();

private:
    enum class Answer { Yes, No, PhotoPage, VideoChannel };

    bool dialogShows() const { return showexit && !ExitDisable; }
    void showExtraButtons(bool on) const;
    void leave();

    void theFirstMenu(Gui& gui, bool persian);
    Routine continueGame();
    Routine newGame(Vec3 effectPlace);
    Routine extras(Vec3 effectPlace);
    bool beginChoice();
    void confirm(float choice);

    void exitGui(Gui& gui, bool persian);
    Routine answer(float& buttonY, Answer given);

    void click() const;
};

}  // namespace gloam
