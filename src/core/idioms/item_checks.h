#pragma once

#include <string_view>

#include "engine/engine.h"

// What scripts ask of the item bar. `camera` is the object that carries the Inventory.
namespace gloam {

// Whether the item picked up last has this name. An empty bar fails.
bool NewestItemCheck(const Ref<Object>& camera, std::string_view itemName);

// A place where a carried item is used: its tap script walks the player up for as long as he holds the
// item, and then spends it.
namespace ItemUseTrigger {

// The slot pressed last was this item's, whether or not it is still selected.
bool lastPressed(const Ref<Object>& camera, std::string_view itemName);
// And it is still selected.
bool holds(const Ref<Object>& camera, std::string_view itemName);
// Has the bar remove the selected item.
void useUp(const Ref<Object>& camera);
// The same, leading into a cutscene: pause and remarks are off until that hands them back.
void useUpForCutscene(const Ref<Object>& camera);

}  // namespace ItemUseTrigger
}  // namespace gloam
