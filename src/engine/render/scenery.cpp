#include "engine/render/scenery.h"

#include "engine/platform/screen.h"
#include "engine/world/world.h"

namespace gloam {

Scenery::Frustum::Frustum(const Mat4& projection) {
    const Mat4 rows = glm::transpose(projection);
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Scenery::Frustum::overlaps(const Bounds& box) const {
    return std::ranges::all_of(sides, [&](const Vec4& side) {
        const Vec3 normal(side);
        return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.halfSize) + side.w >= 0;
    });
}

void Scenery::add(Renderer& renderer) {
    renderers_.push_back({renderer, {}});
}

Ref<Camera> Scenery::mainCamera() const {
    const auto found = std::ranges::find_if(cameras_, &Camera::main);
    return found == cameras_.end() ? nullptr : *found;
}

std::span<Camera* const> Scenery::camerasOnScreen() {
    stacked_.clear();
    for (Camera* camera : cameras_) {
        stacked_.insert(std::ranges::upper_bound(stacked_, camera->depth, {}, &Camera::depth), camera);
    }
    std::size_t lowest = stacked_.size();
    while (lowest > 0 && stacked_[--lowest]->isSeeThrough()) continue;
    return std::span(stacked_).subspan(lowest);
}

void Scenery::sendVisibilityCalls() {
    views_.clear();
    for (const Camera* camera : cameras_) views_.emplace_back(camera->projection(world_.screen().size()));

    changed_.clear();
    for (const Entry& entry : renderers_) {
        Renderer* renderer = entry.renderer.pointer();
        if (!renderer) continue;
        bool visible = renderer->live();
        if (visible) {
            const Bounds bounds = renderer->bounds();
            visible = std::ranges::any_of(views_, [&](const Frustum& view) { return view.overlaps(bounds); });
        }
        if (std::exchange(renderer->visible_, visible) != visible) changed_.push_back(renderer);
    }
    for (const Renderer* renderer : changed_) {
        world_.send(renderer->object(), renderer->visible_ ? &Component::onVisible : &Component::onInvisible);
    }
}

void Scenery::draw(DrawList& list) {
    sortRenderers();
    for (const Camera* camera : camerasOnScreen()) drawView(*camera, list);
}

DrawList Scenery::photograph(const Camera& camera, PixelSize size) {
    DrawList list;
    list.reset(glm::clamp(size, 1, Screen::kLargestSide));
    sortRenderers();
    drawView(camera, list);
    return list;
}

std::vector<const ImageFile*> Scenery::spriteImages() const {
    std::vector<const ImageFile*> images;
    for (const Entry& entry : renderers_) {
        const auto* sprite = dynamic_cast<const Sprite*>(entry.renderer.pointer());
        if (sprite && sprite->image) images.push_back(sprite->image.pointer());
    }
    return images;
}

void Scenery::sortRenderers() {
    std::erase_if(renderers_, [](const Entry& entry) { return !entry.renderer; });
    for (Entry& entry : renderers_) entry.rank = entry.renderer->rank();
    if (!std::ranges::is_sorted(renderers_, std::less(), &Entry::rank)) {
        std::ranges::sort(renderers_, std::less(), &Entry::rank);
    }
}

void Scenery::drawView(const Camera& camera, DrawList& list) const {
    const Mat4 projection = camera.projection(list.size);
    const Frustum view(projection);
    list.beginView(projection, camera.background, camera.effects());
    for (const Entry& entry : renderers_) {
        const Renderer& renderer = *entry.renderer;
        if (renderer.live() && view.overlaps(renderer.bounds())) renderer.draw(list);
    }
}

}  // namespace gloam
