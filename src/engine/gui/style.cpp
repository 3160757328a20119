/*
 * Builds the built-in skin and reads skins from content on top of it. Reading starts from a
 * constructed SkinData, so whatever a map leaves out keeps its built-in look. The four basic
 * styles go through a step that settles whether the built-in plate stays, while named styles are
 * read directly.
 */
#include "engine/gui/style.h"

#include "engine/content/reader.h"

namespace gloam {
namespace {

Style plate(Align align, float opacity) {
    Style style;
    style.align = align;
    style.padding = {4, 4, 3, 3};
    style.backgroundColor = Color{0.05f, 0.06f, 0.08f, opacity};
    return style;
}

// The built-in plate stands in for a picture, so it must not darken one that the skin brings.
void readOverBuiltIn(ContentReader& reader, const Node* node, Style& style) {
    if (!node) return;
    const OptionalColor builtIn = std::exchange(style.backgroundColor, {});
    reader.read(*node, style);
    // The plate returns if content gave neither picture nor colour, so a style that changes just
    // its font size keeps it. A background colour written as nothing, without a picture, also
    // brings it back.
    if (!style.background && !style.backgroundColor) style.backgroundColor = builtIn;
}

}  // namespace

void Edges::read(ContentReader& reader, const Node& node) {
    // The loop below steps through four items unchecked, so any other count has to stop here.
    if (node.items.size() != 4) return reader.mismatch(node, "[left, right, top, bottom]");
    auto item = node.items.begin();
    for (float* side : {&left, &right, &top, &bottom}) reader.read(**item++, *side);
}

void OptionalColor::read(ContentReader& reader, const Node& node) {
    if (node.isNothing()) return reset();
    reader.read(node, emplace());
}

SkinData::SkinData()
    : button(plate(Align::MiddleCenter, 0.8f)),
      box(plate(Align::UpperCenter, 0.55f)),
      window(plate(Align::UpperCenter, 0.7f)) {
    label.wrap = true;
    button.hoverColor = Color{1, 0.85f, 0.55f, 1};
}

const Style& SkinData::style(std::string_view styleName) const {
    const auto found = styles.find(styleName);
    // The reference points into this skin, so it must not outlive it.
    return found == styles.end() ? plain_ : found->second;
}

const SkinData* SkinData::read(ContentReader& reader, const Node& node) {
    return reader.yamlAsset<SkinData>(node, [&](const Node& map, SkinData& skin) {
        if (!reader.expectMap(map, "a skin", {"label", "button", "box", "window", "styles"})) return;
        readOverBuiltIn(reader, map.find("label"), skin.label);
        readOverBuiltIn(reader, map.find("button"), skin.button);
        readOverBuiltIn(reader, map.find("box"), skin.box);
        readOverBuiltIn(reader, map.find("window"), skin.window);

        const Node* named = map.find("styles");
        if (!named || !reader.expectMap(*named)) return;
        // A new name starts from a default Style, with white text and no plate, not from the
        // built-in button or box.
        for (const auto& [key, value] : named->entries) reader.read(*value, skin.styles[key->text]);
    });
}

}  // namespace gloam
