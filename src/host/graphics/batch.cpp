/*
 * Queues quads and triangles as vertices and indices, and draws them at a flush in the order they
 * were added. The paint set last gives later vertices their tint, and a change of texture or
 * blending opens a new run, which becomes one draw call. A flush also forgets the runs, so the
 * paint has to be set again before the next shape, or that shape belongs to no run. The projection
 * is read only at the flush and applies to all that is queued by then.
 */
#include "host/graphics/batch.h"

namespace gloam {
namespace {

// Setting z to 0 but keeping w leaves the perspective intact, while nothing in front of the eye is
// cut off by the near or far plane.
constexpr const char* kVertexShader = R"(
uniform mat4 projection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = projection * vec4(position, 1.0);
    gl_Position.z = 0.0;
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D source;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(source, uv) * tint; })";

constexpr GLuint kAttributes = 3;

}  // namespace

Batch::Batch() : program_(kVertexShader, kFragmentShader) {}

void Batch::setPaint(const Texture& texture, bool opaque, Color color, bool additive) {
    // Premultiplied, light that is added is simply a colour that covers nothing.
    tint_ = Tint(Vec4(color.r, color.g, color.b, additive ? 0 : 1) * (color.a * 255) + 0.5f);
    // Added light has a tint alpha of 0, so it is blended even when its texture is opaque.
    const bool blended = !opaque || tint_.a < 255;
    // The tint is no reason for a new run, since each vertex carries its own. A paint that nothing
    // is drawn with leaves a run of no indices, which does no harm.
    if (runs_.empty() || runs_.back().texture != texture.name() || runs_.back().blended != blended) {
        runs_.push_back({texture.name(), blended, indices_.size()});
    }
}

void Batch::addQuad(const Plane& plane, const Patch& patch) {
    const auto first = static_cast<GLuint>(vertices_.size());
    const Vec3 bottom = plane.corner + plane.down;
    vertices_.insert(vertices_.end(), {{plane.corner, patch.from, tint_},
                                       {plane.corner + plane.across, {patch.to.x, patch.from.y}, tint_},
                                       {bottom, {patch.from.x, patch.to.y}, tint_},
                                       {bottom + plane.across, patch.to, tint_}});
    // Both triangles turn the same way and share the diagonal from top right to bottom left. With
    // 4 vertices queued before, the indices are 4, 5, 6 and 6, 5, 7.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void Batch::addTriangles(std::span<const MeshVertex> corners) {
    for (const MeshVertex& corner : corners) {
        indices_.push_back(static_cast<GLuint>(vertices_.size()));
        vertices_.push_back({corner.position, {corner.uv.x, 1 - corner.uv.y}, tint_});
    }
}

void Batch::flush() {
    // Paint may have been set without any shape following, and then there is no first vertex to
    // point at below.
    if (indices_.empty()) return runs_.clear();
    program_.use();
    program_.set("projection", projection_);
    // Straight from our memory: they are new in every frame, and a buffer would only be one more copy.
    glVertexAttribPointer(0, 3, GL_FLOAT, false, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(1, 2, GL_FLOAT, false, sizeof(Vertex), &vertices_[0].uv);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), &vertices_[0].tint);
    for (GLuint i = 0; i < kAttributes; ++i) glEnableVertexAttribArray(i);
    glActiveTexture(GL_TEXTURE0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (auto run = runs_.begin(); run != runs_.end(); ++run) {
        const std::size_t end = run + 1 == runs_.end() ? indices_.size() : run[1].firstIndex;
        glBindTexture(GL_TEXTURE_2D, run->texture);
        run->blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - run->firstIndex), GL_UNSIGNED_INT,
                       indices_.data() + run->firstIndex);
    }
    glDisable(GL_BLEND);
    for (GLuint i = 0; i < kAttributes; ++i) glDisableVertexAttribArray(i);
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

}  // namespace gloam
