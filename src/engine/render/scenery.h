#pragma once

#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderers.h"

namespace gloam {

// The cameras and what they see.
class Scenery {
public:
    explicit Scenery(World& world) : world_(world) {}

    void add(Renderer& renderer);
    // Lets go of the renderers that are `leaving`, just before the world frees them.
    void forget(const auto& leaving) {
        std::erase_if(renderers_, [&](const Entry& entry) { return leaving(entry.renderer); });
    }
    void add(Camera& camera) { cameras_.push_back(&camera); }
    void remove(Camera& camera) { std::erase(cameras_, &camera); }

    Ref<Camera> mainCamera() const;
    // The cameras whose picture reaches the screen, from the bottom up. Valid until cameras change.
    std::span<Camera* const> camerasOnScreen();

    void sendVisibilityCalls();
    // Adds a view for every camera on screen. It follows sendVisibilityCalls, and uses what that found.
    void draw(DrawList& list);
    // What one camera sees, as a picture of its own.
    DrawList photograph(const Camera& camera, PixelSize size);
    // Whether in view or not, so that a host can decode them ahead of time. Some may be listed twice.
    std::vector<const ImageFile*> spriteImages() const;
    // One lasting copy of each layer name, so that a renderer can keep the name it was ranked by.
    const std::string& layerName(const std::string& layer) { return *layerNames_.insert(layer).first; }

private:
    // The four sides of a view, as planes that face inwards.
    struct Frustum {
        // A number for each side, which the processor works out all at once.
        using Sides = float __attribute__((vector_size(4 * sizeof(float))));

        explicit Frustum(const Mat4& projection);
        bool overlaps(const Bounds& box) const;

        std::array<Sides, 4> sides;  // the sides' x, y, z and w
        std::array<Sides, 3> reach;
    };
    struct Entry {
        Renderer* renderer;  // the world has the scenery forget it before freeing it
        Renderer::Rank rank;
        Bounds bounds;
        bool live = false;
        bool visible = false;
    };

    void survey();
    static void measure(Entry& entry);
    void sortRenderers();
    void drawView(const Camera& camera, DrawList& list, bool isOnlyView) const;

    World& world_;
    std::vector<Camera*> cameras_;  // the live ones, in the order in which they were enabled
    std::vector<Camera*> stacked_;
    std::vector<Frustum> views_;
    std::vector<Entry> renderers_;    // kept in drawing order, which seldom changes
    std::vector<Renderer*> changed_;  // those whose visibility did, in the last survey
    std::set<std::string> layerNames_;
};

}  // namespace gloam
