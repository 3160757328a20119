/*
 * Passes scene events on to the Inventory's own give and removeNewest, so the rules for the list
 * stay there.
 */
#include "core/inventory/item_givers.h"

#include "core/inventory/inventory.h"

namespace gloam {
namespace {

void removeNewestFrom(const Ref<Object>& camera) {
    if (camera) camera->get<Inventory>()->removeNewest();
}

}  // namespace

void ItemGiver::give() const {
    // The scene has to set cam; both texts are handed over, and the bar picks one by the language
    // of this moment.
    cam->get<Inventory>()->give(ObjectName, icon, ItemDescription, ItemDescriptionEng);
}

void RemoveLastItemOnEnable::onEnable() {
    removeNewestFrom(mainCamera());
    // With three items and Cam naming the main camera, one is left.
    removeNewestFrom(Cam);
}

void RemoveLatItem::onStart() {
    removeNewestFrom(mainCamera());
}

}  // namespace gloam
