#pragma once

#include "engine/engine.h"

// Places where using an item leads into a cutscene, which must hand the pause menu and the remarks back.
namespace gloam {

// What all of them need, and what the use changes in the room.
class ItemUsePlace : public Component {
public:
    Ref<Object> Player;
    std::vector<Ref<Object>> ObjToActive, ObjToDeactive;
    std::string ObjNeedName;
    bool SelfDestroy = false;
    GLOAM_FIELDS(Player, ObjToActive, ObjToDeactive, ObjNeedName, SelfDestroy)

    void onTap() override { start(useWhenReached()); }

protected:
    void switchObjects() const;
    void destroyIfSpent() const;

private:
    virtual Routine useWhenReached() = 0;
};

// Acts as soon as the player is there, with the item or, if it needs none, without.
class ifTouchObject final : public ItemUsePlace {
public:
    Ref<Camera> CamToActive;  // optional
    bool NeedAnything = false;
    GLOAM_MORE_FIELDS(ItemUsePlace, CamToActive, NeedAnything)

private:
    Routine useWhenReached() override;
};

// One whose cutscene has a camera object of its own.
class ItemUseWithShot : public ItemUsePlace {
public:
    Ref<Object> CamToActive;  // optional
    Ref<Object> MainCamera;   // without it, nothing happens
    GLOAM_MORE_FIELDS(ItemUsePlace, CamToActive, MainCamera)

protected:
    bool awaitsUse() const;

    bool once = false;  // the item has been used
};

// Takes the item when the hand arrives, once only, and puts a lamp switch on the same object out of order.
class ifTouchLCD final : public ItemUseWithShot {
    Routine useWhenReached() override;
};

// Takes the item from a step away, and is ready again half a second later.
class PickIdCard final : public ItemUseWithShot {
    Routine useWhenReached() override;
};

}  // namespace gloam
