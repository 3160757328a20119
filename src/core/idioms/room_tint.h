#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// Rooms are lit by tinting: a figure's sprites take the colour of a reference sprite.
namespace gloam::RoomTint {

// The sprites of an object and all its descendants, hidden ones too, depth first, but for those on objects
// with one of these names.
std::vector<Ref<Sprite>> spritesOf(const Object& figure, std::initializer_list<std::string_view> except = {});

// Red, green and blue; each sprite keeps its alpha.
void apply(const Object& figure, Color tint, std::initializer_list<std::string_view> except);

// Nearest in x and y; of equally near ones, the last. None if there are none.
Ref<Object> nearest(const Object& figure, const std::vector<Ref<Object>>& floors);

}  // namespace gloam::RoomTint
