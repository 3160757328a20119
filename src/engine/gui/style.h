#pragma once

#include <optional>
#include <string_view>

#include "engine/base/text.h"
#include "engine/content/assets.h"
#include "engine/render/draw_list.h"

namespace gloam {

// A distance from each side of a rectangle. Content writes it as [left, right, top, bottom].
struct Edges {
    float left = 0, right = 0, top = 0, bottom = 0;

    void read(ContentReader& reader, const Node& node);
};

// A colour that content may leave out.
struct OptionalColor : std::optional<Color> {
    using optional::optional;

    void read(ContentReader& reader, const Node& node);
};

// How a GUI control looks. The default is white text on nothing.
struct Style {
    Font font;
    int fontSize = 16;
    Color color = Color::white();
    OptionalColor hoverColor;  // of a button's text; unset: the same as `color`
    Align align = Align::UpperLeft;
    bool wrap = false;
    Edges padding;   // the content keeps this far inside
    Edges overflow;  // the background reaches this far outside
    Image background;
    OptionalColor backgroundColor;  // unset: the picture as it is, or nothing
    GLOAM_FIELDS(font, fontSize, color, hoverColor, align, wrap, padding, overflow, background,
                 backgroundColor)
};

// A set of styles. It starts as the built-in skin: centred text on dark, translucent plates.
struct SkinData : AssetData {
    SkinData();

    Style label, button, box, window;
    NameMap<Style> styles;

    // The default style if the skin has none of that name.
    const Style& style(std::string_view styleName) const;
    static const SkinData* read(ContentReader& reader, const Node& node);

private:
    Style plain_;
};

using Skin = Asset<SkinData>;

}  // namespace gloam
