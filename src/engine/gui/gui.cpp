/*
 * Runs an immediate-mode GUI: runPasses has the components' onGui called anew for each pass of a
 * frame, and the same calls to box, button or window then take input or draw, depending on the
 * pass. Buttons and drag areas are offered to the press tracker whatever the pass, while quads and
 * text are made only when drawing, and reach the list sorted by depth. An onGui should therefore
 * make the same calls in each pass, and finds its settings reset before each.
 */
#include "engine/gui/gui.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

Vec2 cornerOf(Rect rect) {
    return {rect.x, rect.y};
}

Vec2 sizeOf(Rect rect) {
    return {rect.width, rect.height};
}

Rect rectAt(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

// Covers the same area with no size below 0: x 10 and width -4 become x 6 and width 4.
Rect upright(Rect rect) {
    return rectAt(cornerOf(rect) + glm::min(sizeOf(rect), 0.0f), glm::abs(sizeOf(rect)));
}

// -1 along an axis on which the rectangle is flipped, else 1.
Vec2 facing(Rect rect) {
    return {rect.width < 0 ? -1 : 1, rect.height < 0 ? -1 : 1};
}

Rect grown(Rect rect, Edges by) {
    const Vec2 sign = facing(rect);
    return rectAt(cornerOf(rect) - sign * Vec2(by.left, by.top),
                  sizeOf(rect) + sign * Vec2(by.left + by.right, by.top + by.bottom));
}

// What the padding leaves. Where that is nothing, it is the line about which the content is aligned.
Rect inside(Rect rect, Edges padding, Align align) {
    const Vec2 room =
        glm::abs(sizeOf(rect)) - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    // With a width of 10 and padding of 8 on both sides, room is -6; a share of 0.5 then gives an
    // inset of 8 - 3 = 5, the middle.
    const Vec2 inset = Vec2(padding.left, padding.top) + alignShare(align) * glm::min(room, 0.0f);
    return rectAt(cornerOf(rect) + facing(rect) * inset, facing(rect) * glm::max(room, 0.0f));
}

bool isFinite(Rect rect) {
    // The sums are enough, since NaN or infinity in either part carries through.
    return std::isfinite(rect.x + rect.width) && std::isfinite(rect.y + rect.height);
}

}  // namespace

// ---- Passes

void Gui::runPasses(DrawList& list) {
    const Input& input = world_.input();
    const Vec2 pointer(input.pointer().x, screenSize().y - input.pointer().y);
    const bool moved = std::exchange(pointer_, pointer) != pointer;
    list_ = &list;
    firstItem_ = list.items.size();

    run(Pass::Layout);
    if (input.pressed()) {
        run(Pass::Press);
        presses_.press();
    } else if (moved && (input.held() || input.released())) {
        run(Pass::Move);
    }
    if (input.released()) {
        run(Pass::Release);
        // This waits until the pass is over, as track() needs the press to be still held to report
        // a click.
        presses_.release();
    }
    for (const InputEvent& event : input.events()) {
        if (event.what == InputEvent::What::KeyDown || event.what == InputEvent::What::KeyUp) run(Pass::Key);
    }
    run(Pass::Draw);

    // Not stable_sort, which allocates.
    std::ranges::sort(drawn_, [](const Drawn& a, const Drawn& b) {
        // Greater depths go first, and serial numbers keep ties in the order in which they were
        // drawn.
        return a.depth != b.depth ? a.depth > b.depth : a.serial < b.serial;
    });
    for (const Drawn& each : drawn_) list.items.push_back(each.item);
    drawn_.clear();
}

void Gui::run(Pass pass) {
    pass_ = pass;
    presses_.beginPass(pointer_);
    world_.each(Step::Gui, [this](Component& component) {
        resetFor(component);
        component.onGui(*this);
    });
    presses_.endPass();
}

// Counting windows from the start again lets a window keep its number from pass to pass, as long
// as the component opens its windows in the same order.
void Gui::resetFor(Component& component) {
    depth = 0;
    color = Color::white();
    scale = Vec2(1);
    component_ = &component;
    skin_ = {};
    nextName_.clear();
    windowCount_ = 0;
    window_ = {};
}

Vec2 Gui::screenSize() const {
    return world_.screen().size();
}

// The window's origin is added before scaling: an origin of 100 and a corner at 10 land at 220
// with a scale of 2.
Rect Gui::onScreen(Rect rect) const {
    return rectAt((window_.origin + cornerOf(rect)) * scale, sizeOf(rect) * scale);
}

// ---- Controls

void Gui::box(Rect rect, std::string_view text, const Style& style) {
    drawBackground(rect, style);
    drawText(rect, text, style, style.color);
}

void Gui::box(Rect rect, Image image, const Style& style) {
    drawBackground(rect, style);
    fittedPicture(inside(rect, style.padding, style.align), image);
}

bool Gui::button(Rect rect, std::string_view text, const Style& style) {
    const ButtonState state = track(rect);
    drawBackground(rect, style);
    drawText(rect, text, style, state.lit ? style.hoverColor.value_or(style.color) : style.color);
    return state.clicked;
}

bool Gui::button(Rect rect, Image image, const Style& style) {
    box(rect, image, style);
    return track(rect).clicked;
}

// Uses up nextName_, so a name goes to the next tracked control alone. A click needs this control
// to hold the press and the pointer to be over it in the Release pass.
Gui::ButtonState Gui::track(Rect rect) {
    const PressTracker::Control button{component_, upright(onScreen(rect)), depth};
    const bool held = presses_.offer(button);
    const bool hasFocus = !nextName_.empty() && nextName_ == focused_;
    nextName_.clear();
    return {.clicked = pass_ == Pass::Release && held && button.area.contains(pointer_),
            .lit = hasFocus || presses_.hovers(button)};
}

void Gui::picture(Rect rect, Image image) {
    if (image) drawQuad(rect, image, Color::white());
}

void Gui::fittedPicture(Rect rect, Image image, float aspect) {
    if (!image || !drawing()) return;
    const Vec2 shape = aspect == 0 ? image->size : Vec2(aspect, 1);
    // A 200 by 100 image in a 100 by 100 rectangle fits by 0.5 and 1; the lesser makes it 100 by
    // 50, set in by 25 along y.
    const Vec2 fits = glm::abs(sizeOf(rect) / shape);
    const Vec2 size = shape * facing(rect) * std::min(fits.x, fits.y);
    picture(rectAt(cornerOf(rect) + (sizeOf(rect) - size) / 2.0f, size), image);
}

// Inside `contents`, positions count from this window's corner. dragArea leaves its movement in
// window_, which is read as the outer window is put back. No position is kept here, so the window
// stays moved only if the caller passes the returned rectangle in next time.
Rect Gui::window(Rect rect, std::string_view title, const std::function<void()>& contents) {
    box(rect, title, skin().window);
    const OpenWindow outer = window_;
    window_ = {++windowCount_, outer.origin + cornerOf(rect), sizeOf(rect)};
    contents();
    const Vec2 dragged = std::exchange(window_, outer).dragged;
    const Rect moved = rectAt(cornerOf(rect) + dragged, sizeOf(rect));
    return isFinite(moved) ? moved : rect;
}

void Gui::dragArea(Rect rect) {
    if (window_.number == 0) return;
    rect = upright(rect);
    const Vec2 from = glm::max(cornerOf(rect), 0.0f);
    const Vec2 to = glm::min(cornerOf(rect) + sizeOf(rect), window_.size);
    const Rect area = upright(onScreen(rectAt(from, glm::max(to - from, 0.0f))));
    presses_.offer({component_, area, depth, window_.number});

    const auto target = presses_.draggedTo(*component_, window_.number);
    // The target is in screen units, so dividing by the scale undoes onScreen: 20 pixels at a
    // scale of 2 move the window by 10.
    if (target && pass_ == Pass::Move) window_.dragged = (*target - cornerOf(area)) / scale;
}

// ---- Drawing

void Gui::drawQuad(Rect rect, Image image, Color tint) {
    if (!drawing()) return;
    const Rect area = onScreen(rect);
    if (!isFinite(area) || area.width == 0 || area.height == 0) return;
    list_->addQuad(Plane::of(area), image.pointer(), tint.clamped() * color.clamped());
    holdBackNewItem();
}

void Gui::drawBackground(Rect rect, const Style& style) {
    if (!style.background && !style.backgroundColor) return;
    drawQuad(grown(rect, style.overflow), style.background, style.backgroundColor.value_or(Color::white()));
}

void Gui::drawText(Rect rect, std::string_view text, const Style& style, Color tint) {
    if (!drawing()) return;
    const Rect room = inside(upright(rect), style.padding, style.align);
    const Rect area = onScreen(room);
    if (!isFinite(area)) return;
    // The room's size is given unscaled, as the plane below carries the scale.
    const TextLook look{style.font, static_cast<float>(style.fontSize), style.align, sizeOf(room),
                        style.wrap && room.width > 0};
    const bool whole = list_->addText(Plane::of(rectAt(cornerOf(area), scale)), text, look,
                                      tint.clamped() * color.clamped());
    if (!whole && component_) component_->warn(DrawList::kCutText);
    holdBackNewItem();
}

// Items wait outside the list until all are known and can be put in order of depth.
void Gui::holdBackNewItem() {
    // Each new item is taken out again at once, so a list still at its old length means that the
    // last call added nothing.
    if (list_->items.size() == firstItem_) return;
    drawn_.push_back({depth, drawn_.size(), list_->items.back()});
    list_->items.pop_back();
}

}  // namespace gloam
