/*
 * Collects a frame in flat arrays linked by index: a view knows its first item, an item its texts
 * or vertices, a text its characters. Indices stay right when an array moves as it grows, where
 * pointers would not. After reset, whatever is added belongs to the view begun last.
 */
#include "engine/render/draw_list.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/text.h"

namespace gloam {
namespace {

DrawList::Range rangeOf(std::size_t first, std::size_t count) {
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)};
}

}  // namespace

DrawList::DrawList() {
    views.reserve(8);
    items.reserve(1024);
    texts.reserve(128);
    vertices.reserve(1024);
    characters.reserve(8192);
}

void DrawList::reset(PixelSize newSize) {
    size = newSize;
    views.clear();
    items.clear();
    texts.clear();
    vertices.clear();
    characters.clear();
}

void DrawList::beginView(const Mat4& projection, Color background, const ViewEffects& effects) {
    views.push_back({projection, background.clamped(), effects, static_cast<std::uint32_t>(items.size())});
}

void DrawList::beginOverlay() {
    const Vec2 pixels(size);
    // Bottom and top are swapped so that y grows downwards.
    beginView(glm::ortho(0.0f, pixels.x, pixels.y, 0.0f), Color::black(0), {});
}

bool DrawList::addText(const Plane& plane, std::string_view text, const TextLook& look, Color color) {
    if (!(color.a > 0) || text.empty()) return true;
    // The font's name is stored too, so it is counted before the text: with 65,530 bytes used, a
    // 10-byte name leaves no room.
    const std::size_t used = characters.size() + look.font.size();
    const std::string_view kept = wholeCharacters(text, used < kMostCharacters ? kMostCharacters - used : 0);
    if (kept.empty()) return false;
    items.push_back({Item::Shape::Text, false, color.clamped(), nullptr, plane, rangeOf(texts.size(), 1)});
    texts.push_back({keep(kept), keep(look.font), look});
    // The font is now held as a range, so the caller's view, which may not outlive the frame, is
    // dropped.
    texts.back().look.font = {};
    return kept.size() == text.size();
}

void DrawList::addTriangles(std::size_t first, const ImageFile* image, Color color) {
    // Leaves out an incomplete last triangle: 8 vertices give a count of 6.
    const Range range = rangeOf(first, (vertices.size() - first) / 3 * 3);
    if (color.a > 0 && range.count > 0) {
        items.push_back({Item::Shape::Triangles, false, color.clamped(), image, {}, range});
    }
}

std::string DrawList::allText() const {
    std::string all;
    for (const Text& each : texts) all.append(all.empty() ? "" : "\n").append(string(each.text));
    return all;
}

DrawList::Range DrawList::keep(std::string_view text) {
    characters += text;
    return rangeOf(characters.size() - text.size(), text.size());
}

}  // namespace gloam
