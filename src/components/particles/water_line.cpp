/*
 * Simulates a water surface as a row of point objects joined by meshes. Initialize builds the
 * points, then the meshes, and raises the middle for a first wave. Each frame then averages
 * neighbouring levels, moves the points and reshapes the segments. The level itself lives in each
 * point's local y, which a splash changes directly and the next frame spreads.
 */
#include "components/particles/water_line.h"

namespace gloam {

void WaterLine::Initialize() {
    constexpr int kFirstWave = 10;
    if (Width > kMostParts) warn(fmt::format("its Width is cut to {} parts", kMostParts));
    // A negative Width gives an empty line: the loops below do nothing, and the first splash finds
    // no part.
    size = std::clamp(Width, 0, kMostParts);
    currentHeight = Height;
    parts.clear();
    for (int i = 0; i < size; ++i) {
        Object& point = world().create("WavePart", object());
        // Integer division centres the row: 50 parts run from -25 to 24.
        point.setLocalPosition({i - size / 2, 0, 0});
        parts.emplace_back().waveObject = point;
    }
    // Each segment reads the point after it, so all points must exist first and the last gets no
    // mesh. Writing i + 1 on the left avoids subtracting from an unsigned size of zero.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) addMesh(i);
    Splash(size / 2, kFirstWave);
}

void WaterLine::addMesh(std::size_t i) {
    Mesh& mesh = parts[i].waveObject->add<Mesh>();
    // Stored before shapeSegment, which writes the vertices through this reference.
    parts[i].mesh = mesh;
    shapeSegment(i);
    // Set once from the first shape; later reshaping replaces only the vertices, so the picture
    // stretches with the waves.
    for (const Vec3& vertex : mesh.vertices) mesh.uvs.emplace_back(vertex.x, vertex.z);
    // The front face, then a strip of the surface that reaches one unit back.
    mesh.triangles = {5, 4, 0, 0, 1, 5, 0, 2, 3, 3, 1, 0};
    mesh.image = material;
    mesh.color = color;
}

void WaterLine::shapeSegment(std::size_t i) {
    WaterLinePart& part = parts[i];
    const Vec2 next(parts[i + 1].waveObject->localPosition() - part.waveObject->localPosition());
    // The bottom edge slopes along with the surface: with Height 10 and a next point 0.5 higher,
    // the right corner lies at -9.5 and the left at -10.
    const Vec2 nextBottom = next - Vec2(0, Height);
    part.mesh->vertices = {{0, 0, 0}, {next, 0}, {0, 0, 1}, {next, 1}, {0, -Height, 0}, {nextBottom, 0}};
    part.boundsMin = part.waveObject->position();
    part.boundsMax = part.boundsMin + nextBottom;
}

void WaterLine::onFrame() {
    // This pass only reads levels, so each average sees the surface as the last frame left it. The
    // two end points lack a neighbour and keep their height.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        parts[i].height = (level(i - 1) + level(i) + level(i + 1)) / 3;
    }
    // Capped at 1, which a timeScale of 25 reaches with frames of 0.04 s.
    const float step = std::min(frameTime() * timeScale, 1.0f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        WaterLinePart& part = parts[i];
        // A point at 9 between two at 0 averages 3, so its velocity becomes about -6; at 60 frames
        // a second the step is about 0.42 and it lands near 0.5.
        part.velocity = (part.velocity + (part.height - level(i))) * velocityDamping;
        part.height += step * part.velocity;
        setLevel(i, part.height);
    }
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) shapeSegment(i);
}

void WaterLine::setLevel(std::size_t i, float level) {
    Object& point = *parts[i].waveObject;
    point.setLocalPosition({point.localPosition().x, level, point.localPosition().z});
}

void WaterLine::Splash(int i, int heightModifier) {
    // A negative index turns into a huge unsigned number and fails the same test as one past the
    // end.
    const auto index = static_cast<std::size_t>(i);
    if (index < parts.size()) setLevel(index, level(index) + static_cast<float>(heightModifier));
}

void WaterLine::Splash(Vec3 location, int force) {
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const Vec2 topLeft = parts[i].boundsMin, bottomRight = parts[i].boundsMax;
        // The left edge counts and the right does not, so a place on the border of two segments
        // lifts only one point.
        const bool inside = topLeft.x <= location.x && location.x < bottomRight.x &&
                            bottomRight.y < location.y && location.y <= topLeft.y;
        if (inside) Splash(static_cast<int>(i), force);
    }
}

}  // namespace gloam
