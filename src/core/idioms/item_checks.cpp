/*
 * Answers questions from the Inventory's public state and requests removals through its flag,
 * without touching the list itself.
 */
#include "core/idioms/item_checks.h"

#include "core/idioms/hand_off.h"
#include "core/inventory/inventory.h"

namespace gloam {

bool NewestItemCheck(const Ref<Object>& camera, std::string_view itemName) {
    const auto& items = camera->get<Inventory>()->item;
    return !items.empty() && items.back().itemName == itemName;
}

bool ItemUseTrigger::lastPressed(const Ref<Object>& camera, std::string_view itemName) {
    return camera->get<Inventory>()->NeedName == itemName;
}

bool ItemUseTrigger::holds(const Ref<Object>& camera, std::string_view itemName) {
    return lastPressed(camera, itemName) && camera->get<Inventory>()->selected;
}

void ItemUseTrigger::useUp(const Ref<Object>& camera) {
    // Only a request: the bar erases the item in its next onGui pass, and until then holds can
    // still be true.
    camera->get<Inventory>()->removing = true;
}

void ItemUseTrigger::useUpForCutscene(const Ref<Object>& camera) {
    useUp(camera);
    // The item bar has to stay showing here, because a hidden one returns before it serves the
    // removal.
    TakeOver(camera).pauseOff().remarkHidden();
}

}  // namespace gloam
