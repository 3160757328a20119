#pragma once

#include "engine/engine.h"

namespace gloam {

// Takes away the item bar and the pause menu, and never gives them back.
class DisablePauseMenu final : public Component {
public:
    void onEnable() override;
    void onStart() override { onEnable(); }
};

// Holds the walk lock for as long as it is enabled.
class DisableWalk final : public Component {
public:
    Ref<Object> Player;
    GLOAM_FIELDS(Player)

    void onEnable() override;
    void onDisable() override;
};

// Hides the player's remarks the first time it is enabled.
class TypeDisable final : public Component {
public:
    void onStart() override;
};

}  // namespace gloam
