/*
 * Draws a list view by view, turning items into batched quads, triangles and text. A list that
 * matches its target is drawn straight into it by `finish`; another is painted off screen by
 * `prepare` and then copied. So `prepare` has to come first, with the same list and target, or the
 * copy would show an older picture.
 */
#include "host/graphics/painter.h"

#include "host/letterbox.h"

namespace gloam {
namespace {

// Premultiplied like the textures: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
void clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void Painter::prepare(const DrawList& list, const Surface& target) {
    if (!goesStraightIn(list, target)) paintOffscreen(list);
}

void Painter::finish(const DrawList& list, const Surface& target) {
    if (goesStraightIn(list, target)) return paintViews(list, target);
    target.bind();
    // A clear ignores the viewport, so this also blackens the bars around the picture.
    clear(Color::black());
    copy_.run(offscreen_.texture(), target);
}

// The texture is shared by all calls, so its content lasts only until the next painting off
// screen.
const Texture& Painter::paintOffscreen(const DrawList& list) {
    paintViews(list, offscreen_.surface(sizeFor(list)));
    return offscreen_.texture();
}

std::optional<std::string> Painter::png(const DrawList& list, Channels channels) {
    const PixelSize size = paintOffscreen(list).size();
    Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y)};
    // Reads whichever framebuffer is bound, and so counts on the painting to leave the off-screen
    // one bound.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (glGetError() != GL_NO_ERROR) return std::nullopt;

    // OpenGL counts rows from the bottom.
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * size.x; };
    // Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return bitmap.png(channels);
}

PixelSize Painter::sizeFor(const DrawList& list) const {
    if (glm::all(glm::lessThanEqual(list.size, largest_))) return list.size;
    // A list of 8000 by 4000 with a limit of 4096 by 4096 comes out at 4096 by 2048.
    return Letterbox::fit(list.size, largest_).size;
}

// A view's effects work on all that has been drawn so far. The last of them write straight to the target.
void Painter::paintViews(const DrawList& list, const Surface& target) {
    const PixelSize size = target.size;
    // Has to precede the drawing, since looking up an image that is not ready throws.
    pictures_.prepare(list);
    effects_.beginFrame();
    auto passesLeft = std::ranges::count_if(list.views, Effects::any, &DrawList::View::effects);
    // With two views that have effects, drawing starts in canvas 0. The first effects read 0 and
    // write 1, and the second read 1 and write the target.
    const auto surface = [&] { return passesLeft == 0 ? target : unfinished_[passesLeft % 2].surface(size); };

    surface().bind();
    clear(list.views.empty() ? Color::black(0) : list.views.front().background);
    for (std::size_t i = 0; i < list.views.size(); ++i) {
        paintView(list, i, size);
        if (!Effects::any(list.views[i].effects)) continue;
        // The count drops only after it has picked the canvas to read, so `surface()` below gives
        // the next one.
        const Texture& drawn = unfinished_[passesLeft-- % 2].texture();
        effects_.apply(list.views[i].effects, drawn, surface());
    }
}

void Painter::paintView(const DrawList& list, std::size_t index, PixelSize size) {
    const DrawList::View& view = list.views[index];
    // The first view's background was the clear. Later ones are drawn as a quad, which keeps what
    // lies beneath a translucent one.
    if (index > 0 && view.background.a > 0) {
        batch_.setProjection(Mat4(1));
        batch_.setPaint(pictures_[nullptr].levels.front(), true, view.background, false);
        batch_.addQuad(Plane::of({-1, -1, 2, 2}), {});
        batch_.flush();
    }
    const Lens lens{view.projection, size};
    const std::size_t end =
        index + 1 < list.views.size() ? list.views[index + 1].firstItem : list.items.size();
    batch_.setProjection(view.projection);
    for (std::size_t i = view.firstItem; i < end; ++i) add(list, list.items[i], lens);
    // Nothing may stay in the batch, since effects are about to read this surface and drawing may
    // move to another.
    batch_.flush();
}

void Painter::add(const DrawList& list, const DrawList::Item& item, const Lens& lens) {
    using Shape = DrawList::Item::Shape;
    if (item.shape == Shape::Text) {
        const DrawList::Text& text = list.texts[item.range.first];
        TextLook look = text.look;
        look.font = list.string(text.font);
        return lettering_.add(list.string(text.text), look, item, lens, batch_);
    }
    const Picture& picture = pictures_[item.image];
    // A picture that could not be decoded is left out.
    if (picture.levels.empty()) return;
    if (item.shape == Shape::Quad) {
        batch_.setPaint(picture.levelFor(lens.sizeOf(item.plane)), picture.opaque, item.color, item.additive);
        batch_.addQuad(item.plane, {});
    } else {
        batch_.setPaint(picture.levels.front(), picture.opaque, item.color, item.additive);
        batch_.addTriangles(std::span(list.vertices).subspan(item.range.first, item.range.count));
    }
}

}  // namespace gloam
