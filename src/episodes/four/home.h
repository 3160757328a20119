#pragma once

#include "engine/engine.h"

// The home, which the player leaves only when everything there has been done.
namespace gloam {

// One thing to do. It counts each time its object is switched off.
class CheckLister final : public Component {
public:
    Ref<Object> OutChecker;  // optional; carries OutOfHome
    GLOAM_FIELDS(OutChecker)

    void onDisable() override;
};

// The way out, to the left. It enables the FadeOutGoLevel beside it.
class OutOfHome final : public Component {
public:
    int CheckList = 0;  // things done
    int MaxItems = 0;   // things to do
    Ref<Object> Player;
    Ref<Object> ObjToActive;  // shown when the way opens
    bool once = true;         // false from then until he has left
    GLOAM_FIELDS(CheckList, MaxItems, Player, ObjToActive, once)

    void onCreate() override { start(letOutWhenDone()); }

private:
    Routine letOutWhenDone();
};

// A computer that reacts to its first tap.
class SecretPc final : public Component {
public:
    bool once = false;
    GLOAM_FIELDS(once)

    void onTap() override;
};

}  // namespace gloam
