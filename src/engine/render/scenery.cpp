/*
 * Keeps renderers in drawing order, finds which of them the cameras see, and fills draw lists. A
 * survey measures every renderer, tests it against every camera and notes changes in visibility;
 * sendVisibilityCalls reports these, and draw then reuses the results. Photographs measure and
 * sort for themselves, and leave the visibility flags alone.
 */
#include "engine/render/scenery.h"

#include <limits>
#include <new>

#include "engine/platform/screen.h"
#include "engine/world/world.h"

namespace gloam {

Scenery::Frustum::Frustum(const Mat4& projection) {
    // A point is in view when its clip x and y lie between -w and w, so each side is the last row
    // plus or minus the x or y row. The second transpose groups the sides' x, y, z and w, so that
    // one vector operation handles all four sides.
    const Mat4 rows = glm::transpose(projection);
    const Mat4 planes =
        glm::transpose(Mat4(rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]));
    const auto each = [](Vec4 side) { return Sides{side.x, side.y, side.z, side.w}; };
    for (int axis = 0; axis < 4; ++axis) sides[axis] = each(planes[axis]);
    for (int axis = 0; axis < 3; ++axis) reach[axis] = each(glm::abs(planes[axis]));
}

// Tests the corner of the box that reaches farthest inwards for each side. With an identity
// projection, a box of half size 0.5 centred at x 1.4 gives -1.4 + 1 + 0.5 = 0.1 at the right side
// and passes; at 1.6 it gives -0.1 and fails. A NaN fails as well.
inline bool Scenery::Frustum::overlaps(const Bounds& box) const {
    const Sides inside = sides[0] * box.center.x + sides[1] * box.center.y + sides[2] * box.center.z +
                         sides[3] + reach[0] * box.halfSize.x + reach[1] * box.halfSize.y +
                         reach[2] * box.halfSize.z;
    return (inside[0] >= 0) & (inside[1] >= 0) & (inside[2] >= 0) & (inside[3] >= 0);
}

void Scenery::add(Renderer& renderer) {
    // The entry goes last and is not live until it is measured; the next survey or photograph puts
    // it in order.
    renderers_.push_back({&renderer, renderer.rank(), {}});
}

Ref<Camera> Scenery::mainCamera() const {
    const auto found = std::ranges::find_if(cameras_, &Camera::main);
    return found == cameras_.end() ? nullptr : *found;
}

std::span<Camera* const> Scenery::camerasOnScreen() {
    stacked_.clear();
    for (Camera* camera : cameras_) {
        // Equal depths keep the order of enabling, so the camera enabled later is on top.
        stacked_.insert(std::ranges::upper_bound(stacked_, camera->depth, {}, &Camera::depth), camera);
    }
    // Walks down from the top to the first camera that is not see-through, which hides those below
    // it. If all are see-through, all are kept.
    std::size_t lowest = stacked_.size();
    while (lowest > 0 && stacked_[--lowest]->isSeeThrough()) continue;
    return std::span(stacked_).subspan(lowest);
}

void Scenery::sendVisibilityCalls() {
    survey();
    // Every flag is flipped before the first call, so a handler that asks about another renderer
    // gets the new answer.
    for (Renderer* renderer : changed_) renderer->visible_ = !renderer->visible_;
    for (const Renderer* renderer : changed_) {
        world_.send(renderer->object(), renderer->visible_ ? &Component::onVisible : &Component::onInvisible);
    }
}

void Scenery::draw(DrawList& list) {
    // This survey flips no flags, so any difference it finds is reported by the next
    // sendVisibilityCalls.
    if (!changed_.empty()) survey();  // the calls may have moved anything
    // An entry's visible flag means that some camera sees it. That is enough for a sole camera,
    // but with several each view must test again.
    for (const Camera* camera : camerasOnScreen()) drawView(*camera, list, views_.size() == 1);
}

DrawList Scenery::photograph(const Camera& camera, PixelSize size) {
    DrawList list;
    list.reset(glm::clamp(size, 1, Screen::kLargestSide));
    for (Entry& entry : renderers_) measure(entry);
    sortRenderers();
    drawView(camera, list, false);
    return list;
}

std::vector<const ImageFile*> Scenery::spriteImages() const {
    std::vector<const ImageFile*> images;
    for (const Entry& entry : renderers_) {
        const auto* sprite = dynamic_cast<const Sprite*>(entry.renderer);
        if (sprite && sprite->image) images.push_back(sprite->image.pointer());
    }
    return images;
}

// All in one pass, because with thousands of renderers it is fetching them that takes the time.
void Scenery::survey() {
    views_.clear();
    for (const Camera* camera : cameras_) views_.emplace_back(camera->projection(world_.screen().size()));

    changed_.clear();
    bool tidy = true;
    // Starts from the lowest layer, so that the first entry does not count as out of order.
    // Sorting happens only when a rank fails to exceed the one before.
    Renderer::Rank previous{.layer = std::numeric_limits<int>::min()};
    for (Entry& entry : renderers_) {
        measure(entry);
        tidy = tidy && previous < entry.rank;
        previous = entry.rank;
        const auto sees = [&](const Frustum& view) { return view.overlaps(entry.bounds); };
        // A renderer that stops being live counts as unseen, so one that was visible is noted as
        // changed.
        entry.visible = entry.live && std::ranges::any_of(views_, sees);
        if (entry.renderer->visible_ != entry.visible) changed_.push_back(entry.renderer);
    }
    if (!tidy) sortRenderers();
}

inline void Scenery::measure(Entry& entry) {
    entry.live = entry.renderer->live();
    // Rank and bounds keep their last values, so nothing may use the bounds without checking live
    // first.
    if (!entry.live) return;
    entry.rank = entry.renderer->rank();
    // Made where it is kept: a copy would read the result back before the renderer's stores of it have
    // landed, and wait for them at every renderer.
    new (&entry.bounds) Bounds(entry.renderer->bounds());
}

void Scenery::sortRenderers() {
    std::ranges::sort(renderers_, std::less(), &Entry::rank);
}

void Scenery::drawView(const Camera& camera, DrawList& list, bool isOnlyView) const {
    const Mat4 projection = camera.projection(list.size);
    const Frustum view(projection);
    list.beginView(projection, camera.background, camera.effects());
    for (const Entry& entry : renderers_) {
        if (isOnlyView ? entry.visible : entry.live && view.overlaps(entry.bounds))
            entry.renderer->draw(list);
    }
}

}  // namespace gloam
