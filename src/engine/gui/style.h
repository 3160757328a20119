#pragma once

#include <string_view>

#include "engine/base/text.h"
#include "engine/content/assets.h"
#include "engine/render/draw_list.h"

namespace gloam {

struct Edges {
    float left = 0, right = 0, top = 0, bottom = 0;

    void read(ContentReader&, const Node&) {}
};

// How a GUI control looks. The default is white text on nothing.
struct Style {
    Font font;
    int fontSize = 16;
    Color color = Color::white();
    Color hoverColor = Color::white(-1);  // unset: the same as `color`
    Align align = Align::UpperLeft;
    bool wrap = false;
    Edges padding;   // the content keeps this far inside
    Edges overflow;  // the background reaches this far outside
    Image background;
    Color backgroundColor = Color::white(-1);  // unset: the picture as it is, or nothing
    GLOAM_FIELDS(font, fontSize, color, hoverColor, align, wrap, padding, overflow, background,
                 backgroundColor)
};

struct SkinData : AssetData {
    Style label, button, box, window;
    NameMap<Style> styles;

    // The default style if the skin has none of that name.
    const Style& style(std::string_view /*name*/) const { return label; }
    static const SkinData* read(ContentReader&, const Node&) { return nullptr; }
};

using Skin = Asset<SkinData>;

}  // namespace gloam
