/*
 * Matches controls from one pass to the next by owner, position and size, and settles which one a
 * press belongs to. A pass runs from beginPass through the offers to endPass, which makes the
 * topmost control found the hovered one. A press takes its control from there, so it has to follow
 * a finished pass.
 */
#include "engine/gui/press_tracker.h"

namespace gloam {
namespace {

// How far a button's edges may move between two passes, as a share of its size.
constexpr float kLargestShift = 0.4f;

// The farthest that an edge has moved, as a share of the size.
float shift(Rect from, Rect to) {
    const Vec2 corner(to.x - from.x, to.y - from.y);
    const Vec2 opposite = corner + Vec2(to.width - from.width, to.height - from.height);
    // Measured against the old size on each axis: a button 100 by 20 that slides 10 down has moved
    // 0.5 of its height, too far to be recognised, but 10 sideways is just 0.1.
    const Vec2 share = glm::max(glm::abs(corner), glm::abs(opposite)) / Vec2(from.width, from.height);
    return std::max(share.x, share.y);
}

bool resembles(const std::optional<PressTracker::Control>& known, const PressTracker::Control& button) {
    return known && known->owner == button.owner && known->window == 0 && button.window == 0 &&
           shift(known->area, button.area) <= kLargestShift;
}

}  // namespace

void PressTracker::beginPass(Vec2 pointer) {
    pointer_ = pointer;
    topmost_.reset();
    likeliest_.reset();
    lookalikes_ = 0;
}

bool PressTracker::offer(const Control& control) {
    if (control.area.contains(pointer_) && (!topmost_ || control.depth <= topmost_->depth)) {
        // A window's buttons lie over its drag area, whichever comes first.
        const bool underButton = control.window > 0 && topmost_ && topmost_->window == 0 &&
                                 topmost_->owner == control.owner && topmost_->depth == control.depth;
        if (!underButton) topmost_ = control;
    }
    if (!resembles(held_, control)) return false;

    const int index = lookalikes_++;
    const bool likelier =
        !likeliest_ || shift(held_->area, control.area) <= shift(held_->area, likeliest_->area);
    if (likelier && control.depth == held_->depth) likeliest_ = {index, control.area};
    // Answers by the index settled in an earlier pass, since the nearest lookalike of this one is
    // not known until endPass.
    return index == heldIndex_;
}

void PressTracker::endPass() {
    hovered_ = topmost_;
    // With no lookalike in the pass, the held control keeps its last area and index.
    if (!likeliest_) return;
    heldIndex_ = likeliest_->index;
    held_->area = likeliest_->area;
}

void PressTracker::press() {
    held_ = hovered_;
    heldIndex_ = 0;
    if (held_) grip_ = pointer_ - Vec2(held_->area.x, held_->area.y);
}

bool PressTracker::hovers(const Control& button) const {
    return button.area.contains(pointer_) && resembles(hovered_, button);
}

std::optional<Vec2> PressTracker::draggedTo(const Component& owner, int window) const {
    if (!held_ || !held_->owner.is(owner) || held_->window != window) return std::nullopt;
    return pointer_ - grip_;
}

}  // namespace gloam
