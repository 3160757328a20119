#pragma once

#include "engine/engine.h"

// Components that put an item into the bar, or take the newest one out, when a scene needs it.
namespace gloam {

class ItemGiver : public Component {
public:
    std::string ObjectName;
    std::string ItemDescription, ItemDescriptionEng;
    Image icon;
    Ref<Camera> cam;
    GLOAM_FIELDS(ObjectName, ItemDescription, ItemDescriptionEng, icon, cam)

protected:
    void give() const;
};

class AddItemOnEnable final : public ItemGiver {
public:
    void onEnable() override { give(); }
};

class AddItemsAtStart final : public ItemGiver {
public:
    void onCreate() override { give(); }
};

class RemoveLastItemOnEnable final : public Component {
public:
    Ref<Object> Cam;  // optional: a bar that loses its newest item too, even if it is the same one
    GLOAM_FIELDS(Cam)

    void onEnable() override;
};

class RemoveLatItem final : public Component {
public:
    void onStart() override;
};

}  // namespace gloam
