#pragma once

#include "engine/engine.h"

namespace gloam {

// One point of a water line's surface, with the segment from it to the next.
struct WaterLinePart {
    float height = 0;
    float velocity = 0;
    Ref<Object> waveObject;
    Ref<Mesh> mesh;     // none for the last part
    Vec2 boundsMin{0};  // the segment's top left corner in the world
    Vec2 boundsMax{0};  // its bottom right corner
    GLOAM_FIELDS(height, velocity, waveObject, mesh, boundsMin, boundsMax)
};

// A body of water whose surface is a row of points, one unit apart, that pull on their neighbours.
class WaterLine final : public Component {
public:
    float velocityDamping = 0.999999f;  // the share kept each frame
    float timeScale = 25;
    int Width = 50;     // in parts
    float Height = 10;  // how deep the water is
    Image material;     // optional; tinted by `color`
    Color color{0, 0, 1, 1};
    std::vector<WaterLinePart> parts;
    int size = 0;
    float currentHeight = 0;
    GLOAM_FIELDS(velocityDamping, timeScale, Width, Height, material, color, parts, size, currentHeight)

    void onStart() override { Initialize(); }
    void onFrame() override;

    // Lifts one part at once. An index outside the line does nothing.
    void Splash(int i, int heightModifier);
    // The same for the segment that holds a point of the world.
    void Splash(Vec3 location, int force);

private:
    // Each part is an object of its own, and the world's budget of them is shared with everything else: a
    // thousand are some sixty screens of water.
    static constexpr int kMostParts = 1'000;

    void Initialize();
    void addMesh(std::size_t i);
    void shapeSegment(std::size_t i);
    float level(std::size_t i) const { return parts[i].waveObject->localPosition().y; }
    void setLevel(std::size_t i, float level);
};

}  // namespace gloam
