#pragma once

#include "engine/engine.h"

namespace gloam {

// A figure of the devil-tap game, which a tap kills.
class PopUp : public Component {
public:
    std::string AppearSound, DeathSound;
    bool GetDestroyed = false;
    GLOAM_FIELDS(AppearSound, DeathSound, GetDestroyed)

    void onStart() override { audio().play(AppearSound); }
    void onFrame() override;

protected:
    void wearOneOf(const std::vector<Image>& looks) const { get<Sprite>()->image = random().pick(looks); }
    void die(const Template& remains);
};

// A devil: tapping it counts as a kill.
class ifTouchScaryJin final : public PopUp {
public:
    Template JinDead;
    std::vector<Image> JinSprite;
    GLOAM_MORE_FIELDS(PopUp, JinDead, JinSprite)

    void onCreate() override { wearOneOf(JinSprite); }
    void onTap() override;
};

// A friendly ghost: tapping it hurts the player.
class ifTouchGoodGhost final : public PopUp {
public:
    float HurtAmount = 0;
    Template GhostDead;
    std::vector<Image> GhostSprite;
    GLOAM_MORE_FIELDS(PopUp, HurtAmount, GhostDead, GhostSprite)

    void onCreate() override { wearOneOf(GhostSprite); }
    void onTap() override;
};

// Takes the event with which a devil's attack clip lands its blow.
class JinMiniGame final : public Component {
public:
    GLOAM_METHODS(Hurt)

    void Hurt(int HurtAmount);
};

}  // namespace gloam
