/*
 * Lets sprites, texts, lines and meshes join a scene, say where they are and add their triangles
 * to a draw list. On creation a renderer hands itself to the scenery, which then asks for its rank
 * to order it and its bounds to cull it, and calls draw only for a view that the bounds overlap.
 */
#include "engine/render/renderers.h"

#include "engine/base/text.h"
#include "engine/content/pack.h"
#include "engine/render/scenery.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

constexpr float kPixelsPerUnit = 100;

// The margin widens the box on all three axes: x from 0 to 4 with a margin of 0.05 gives centre 2
// and half size 2.05. No points give a default box.
Bounds boundsOf(const std::vector<Vec3>& points, float margin) {
    if (points.empty()) return {};
    Vec3 low = points.front(), high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f + margin};
}

// Square to a course and of length 1; zero for a course that goes nowhere.
Vec2 leftOf(Vec2 course) {
    const float length = glm::length(course);
    return length > 0 ? Vec2(-course.y, course.x) / length : Vec2(0);
}

}  // namespace

void Renderer::onCreate() {
    world().scenery().add(*this);
}

Renderer::Rank Renderer::rank() {
    // The layer can be reassigned at any time, so it is compared with the name last ranked, and
    // the pack is asked again only on a difference. The kept pointer stays good because set
    // elements do not move.
    if (!rankedLayer_ || *rankedLayer_ != layer) {
        rankedLayer_ = &world().scenery().layerName(layer);
        layerRank_ = world().pack().layerRank(layer);
    }
    const float z = object().frame().origin.z;
    // Negating z draws smaller z later: z 5 gives -5 and z 1 gives -1, so the latter lands on top.
    // NaN becomes 0, since it has no order and would break the sort.
    return {layerRank_, order, std::isnan(z) ? 0 : -z, creationOrder()};
}

[[gnu::always_inline]] inline Plane Sprite::plane() const {
    // A picture of 200 by 50 pixels spans 2 by 0.5 units. Only a size of zero on both axes counts
    // as unset.
    const Vec2 whole = size != Vec2(0) ? size : image ? image->size / kPixelsPerUnit : Vec2(1);
    const Frame& frame = object().frame();
    const Vec3 across = frame.right * whole.x;
    const Vec3 down = frame.up * -whole.y;
    // This is the top left corner. The pivot counts from the bottom left, hence 1 - pivot.y: pivot
    // (0, 0) puts the corner a whole height above the origin.
    return {frame.origin - across * pivot.x - down * (1 - pivot.y), across, down};
}

Bounds Sprite::bounds() const {
    const auto [corner, across, down] = plane();
    // The larger of a vector and its negative is its absolute value, so this box also fits a
    // turned sprite.
    return {corner + (across + down) * 0.5f, (glm::max(across, -across) + glm::max(down, -down)) * 0.5f};
}

void Sprite::draw(DrawList& list) const {
    list.addQuad(plane(), image.pointer(), color, additive);
}

// The engine has no fonts, so this is generous: a whole em for every character, all on one line.
Bounds TextMesh::bounds() const {
    const float em = std::abs(static_cast<float>(fontSize)) / kPixelsPerUnit;
    const Vec2 whole = em * Vec2(unitCount(wholeCharacters(text, DrawList::kMostCharacters)),
                                 1.5f * static_cast<float>(std::ranges::count(text, '\n') + 1));
    // An align share of 0 puts the middle half the width right of the origin and half the height
    // below it.
    const Vec2 center = (0.5f - alignShare(align)) * whole;
    return object().frame().around({{center.x, -center.y, 0}, Vec3(whole / 2.0f, 0)});
}

void TextMesh::draw(DrawList& list) const {
    const Frame& frame = object().frame();
    if (!list.addText({frame.origin, frame.right / kPixelsPerUnit, -frame.up / kPixelsPerUnit}, text,
                      {font, static_cast<float>(fontSize), align}, color)) {
        warn(DrawList::kCutText);
    }
}

Bounds Line::bounds() const {
    return boundsOf(points, std::abs(width) / 2);
}

void Line::draw(DrawList& list) const {
    // Neighbouring stretches share a mitred edge, which is cut short at the sharpest turns.
    const auto side = [&](std::size_t i) {
        const Vec2 before = leftOf(points[i] - points[i == 0 ? 0 : i - 1]);
        const Vec2 after = leftOf(points[std::min(i + 1, points.size() - 1)] - points[i]);
        const Vec2 both = before + after;
        // For a straight run both is twice the normal and reach is 2, which gives half the width.
        // At a right angle reach is 1, and the edge lies 1.41 half widths out. The larger product
        // serves at ends and repeated points, where one normal is zero, and 0.2 prevents division
        // by zero on a full reversal.
        const float reach = std::max({glm::dot(both, before), glm::dot(both, after), 0.2f});
        return Vec3(both * (width / 2 / reach), 0);
    };
    const std::size_t first = list.vertices.size();
    // Each stretch becomes two triangles. Fewer than two points add none.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i], a = side(i - 1), b = side(i);
        for (const Vec3& corner : {from - a, from + a, to + b, from - a, to + b, to - b}) {
            list.vertices.push_back({corner, Vec2(0)});
        }
    }
    list.addTriangles(first, nullptr, color);
}

Bounds Mesh::bounds() const {
    return object().frame().around(boundsOf(vertices, 0));
}

void Mesh::draw(DrawList& list) const {
    const std::size_t first = list.vertices.size();
    for (const int corner : triangles) {
        // A negative index turns into a huge one here, so the single comparison below rejects it
        // too.
        const auto index = static_cast<std::size_t>(corner);
        if (index >= vertices.size()) return warn("a triangle names a vertex that the mesh does not have");
        list.vertices.push_back(
            {object().frame().point(vertices[index]), index < uvs.size() ? uvs[index] : Vec2(0)});
    }
    list.addTriangles(first, image.pointer(), color);
}

}  // namespace gloam
