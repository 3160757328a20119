#pragma once

#include "engine/engine.h"

// The small components that sit on the player or act on him.
namespace gloam {

// A footstep each time the walk and run clips enable it.
class PlayerFoot final : public Component {
public:
    bool Run = false;
    std::string AudioWalk;
    std::string AudioRun;
    GLOAM_FIELDS(Run, AudioWalk, AudioRun)

    void onEnable() override { audio().playAt(Run ? AudioRun : AudioWalk, object()); }
};

// Turns the player, and may place him first.
class PlayerFaceSetter final : public Component {
public:
    Ref<Object> Player;
    bool FaceToRight = false;
    bool ChangePos = false;
    float xx = 0, yy = 0;
    GLOAM_FIELDS(Player, FaceToRight, ChangePos, xx, yy)
    GLOAM_METHODS(TurnToAmado, TurnToSina)

    void onEnable() override { apply(); }
    void onStart() override { apply(); }

    // Whose head he wears.
    void TurnToAmado();
    void TurnToSina();

private:
    void apply();
};

// The player wears his own head while this is enabled, and Amado's while it is not.
class HeadChanger final : public Component {
public:
    Ref<Object> SinaHead, AmadoHead, AmadoEye, AmadoMouth;
    GLOAM_FIELDS(SinaHead, AmadoHead, AmadoEye, AmadoMouth)

    void onEnable() override { wear(SinaHead, AmadoHead); }
    void onDisable() override { wear(AmadoHead, SinaHead); }

private:
    void wear(const Ref<Object>& shown, const Ref<Object>& hidden);
};

// Lets a clip on another object choose the player's cutscene clip.
class CutAnimChanger final : public Component {
public:
    Ref<Object> Player;
    GLOAM_FIELDS(Player)
    GLOAM_METHODS(CutAnimSetter)

    void CutAnimSetter(int CutAnimNumber);
};

// Forbids or allows running whenever it is enabled.
class PlayerRunWalk final : public Component {
public:
    Ref<Object> Player;
    bool DisableRun = false;
    GLOAM_FIELDS(Player, DisableRun)

    void onEnable() override;
};

// Tints the player with the colour of the nearest floor: black if the scene has none.
class GetColorRoom final : public Component {
public:
    GLOAM_METHODS(room)

    void onStart() override { room(); }

    void room();
    Ref<Object> GetClosestObject(std::string_view tag) const;

private:
    Color tint_ = Color::black();
};

}  // namespace gloam
