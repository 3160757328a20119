#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/world/component.h"

namespace gloam {

// Something that cameras draw.
class Renderer : public Component {
public:
    Color color;
    std::string layer = "Default";
    int order = 0;
    GLOAM_FIELDS(color, layer, order)

    // A greater one is drawn later, and so on top.
    struct Rank {
        int layer = 0;
        int order = 0;
        float nearness = 0;
        unsigned creationOrder = 0;
        auto operator<=>(const Rank&) const = default;
    };

    void onCreate() override;

    // In the world.
    virtual Bounds bounds() const = 0;
    // Whether it overlapped an enabled camera's view when the last frame was drawn, whatever its alpha.
    bool visible() const { return visible_; }
    Rank rank();

    virtual void draw(DrawList& list) const = 0;

private:
    friend class Scenery;

    bool visible_ = false;
    int layerRank_ = 0;
    const std::string* rankedLayer_ = nullptr;  // the scenery's copy of the layer that layerRank_ is for
};

class Sprite final : public Renderer {
public:
    Image image;   // none: a plain rectangle
    Vec2 size{0};  // none: the picture's own, at 100 pixels to a unit
    Vec2 pivot{0.5f};
    bool additive = false;
    GLOAM_MORE_FIELDS(Renderer, image, size, pivot, additive)

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

private:
    Plane plane() const;
};

// A text that stands in the scene.
class TextMesh final : public Renderer {
public:
    std::string text;
    Font font;
    int fontSize = 20;  // 100 is one unit
    Align align = Align::MiddleCenter;
    GLOAM_MORE_FIELDS(Renderer, text, font, fontSize, align)

    Bounds bounds() const override;
    void draw(DrawList& list) const override;
};

// A band through points of the world, wherever its object is.
class Line final : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    GLOAM_MORE_FIELDS(Renderer, points, width)

    Bounds bounds() const override;
    void draw(DrawList& list) const override;
};

// Triangles in the object's own space, drawn from both sides and unlit.
class Mesh final : public Renderer {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;  // three indices each
    Image image;
    GLOAM_MORE_FIELDS(Renderer, vertices, uvs, triangles, image)

    Bounds bounds() const override;
    void draw(DrawList& list) const override;
};

}  // namespace gloam
