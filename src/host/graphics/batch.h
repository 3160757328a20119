#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "host/graphics/gl.h"

namespace gloam {

// Gathers tinted, textured triangles and draws them in order, in one call for each change of texture.
class Batch {
public:
    // The part of a texture that a quad shows.
    struct Patch {
        Vec2 from{0}, to{1};
    };

    Batch();

    // These hold for whatever is added next. An opaque texture in a solid colour is drawn without blending.
    void setProjection(const Mat4& projection) { projection_ = projection; }
    void setPaint(const Texture& texture, bool opaque, Color color, bool additive);

    void addQuad(const Plane& plane, const Patch& patch);
    // Their v runs up the picture.
    void addTriangles(std::span<const MeshVertex> corners);
    // Draws into the bound surface.
    void flush();

private:
    using Tint = glm::vec<4, std::uint8_t>;
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Tint tint;
    };
    struct Run {
        GLuint texture;
        bool blended;
        std::size_t firstIndex;  // it ends where the next run begins
    };

    Program program_;
    Mat4 projection_{1};
    Tint tint_{0};
    std::vector<Vertex> vertices_;
    std::vector<GLuint> indices_;
    std::vector<Run> runs_;
};

}  // namespace gloam
