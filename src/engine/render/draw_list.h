#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"
#include "engine/platform/platform.h"

namespace gloam {

GLOAM_ENUM(Align, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

// How much of the free room lies left of and above an aligned text: 0, 0.5 or 1.
inline Vec2 alignShare(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0f;
}

// Where something flat lies: its top left corner, and the vectors along its top and left edges.
struct Plane {
    Vec3 corner{0};
    Vec3 across{0};
    Vec3 down{0};

    // A rectangle of the overlay view.
    static Plane of(Rect rect) { return {{rect.x, rect.y, 0}, {rect.width, 0, 0}, {0, rect.height, 0}}; }
};

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
};

struct TextLook {
    std::string_view font;
    float size = 16;  // of an em, in the text's own units
    Align align = Align::UpperLeft;
    Vec2 box{0};  // the text is aligned in it and may overflow it
    bool wrap = false;
};

// The image effects of one view. An amount of 0 is off.
struct ViewEffects {
    struct Curves {
        float saturation, contrast;
        Color shadows, highlights;
    };
    std::optional<Curves> curves;
    float blur = 0;
    float vignette = 0;
    float motionBlur = 0;
    float grain = 0;
    float depthOfField = 0, focus = 0, focusRange = 0;
};

// Everything one frame draws, in order: the cameras' views from the bottom up, then the overlay of UI and
// GUI. It owns its texts and keeps its memory from frame to frame.
struct DrawList {
    // The bytes of text that one frame draws at most, font names included. The bundled game's busiest frame
    // has about 1,100, and a full screen of the smallest legible type some 6,000 characters; a text far past
    // that is a fault, and would hold every frame up as it is laid out.
    static constexpr std::size_t kMostCharacters = 65'536;
    static constexpr std::string_view kCutText =
        "its text is cut short: a frame draws 64 KiB of text at most";

    struct Range {
        std::uint32_t first = 0, count = 0;
    };

    struct View {
        Mat4 projection;  // from the view's space to clip space; nothing is to be clipped in z
        Color background;
        ViewEffects effects;
        std::uint32_t firstItem;  // it ends where the next view begins
    };

    struct Item {
        enum class Shape : std::uint8_t { Quad, Text, Triangles };

        Shape shape;
        bool additive;
        Color color;             // within 0..1
        const ImageFile* image;  // null is plain white
        Plane plane;             // a quad's whole extent; for a text, its edges are one unit long
        Range range;             // of texts or vertices
    };

    struct Text {
        Range text, font;  // of characters
        TextLook look;     // without its font
    };

    PixelSize size{0};
    std::vector<View> views;
    std::vector<Item> items;
    std::vector<Text> texts;
    std::vector<MeshVertex> vertices;
    std::string characters;

    // With room for a busy room's frame, so that a steady game seldom asks for more.
    DrawList();
    void reset(PixelSize newSize);
    void beginView(const Mat4& projection, Color background, const ViewEffects& effects);
    // A clear view in pixels from the top left.
    void beginOverlay();

    // What would be invisible is left out.
    void addQuad(const Plane& plane, const ImageFile* image, Color color, bool additive = false) {
        if (color.a > 0) items.push_back({Item::Shape::Quad, additive, color.clamped(), image, plane, {}});
    }
    // False when the text was cut short, or left out, to keep the frame within kMostCharacters.
    bool addText(const Plane& plane, std::string_view text, const TextLook& look, Color color);
    // Makes triangles of the vertices from `first` on.
    void addTriangles(std::size_t first, const ImageFile* image, Color color);

    std::string_view string(Range range) const {
        return std::string_view(characters).substr(range.first, range.count);
    }
    // Every text, a line each.
    std::string allText() const;

private:
    Range keep(std::string_view text);
};

}  // namespace gloam
