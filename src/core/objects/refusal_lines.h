#pragma once

#include <span>
#include <string_view>

// What the player says when the selected item is of no use on the tapped object.
namespace gloam::RefusalLines {

using Table = std::span<const std::string_view>;

// `language` is "Farsi", "English" or "Chinese". Any other has no lines.
Table forObjects(std::string_view language);
Table forObjectSimple(std::string_view language);

}  // namespace gloam::RefusalLines
