/*
 * Lays a timed message over the game's picture; once advance() has run the time down to exactly
 * zero, over() hands back the game's own list uncopied.
 */
#include "host/toast.h"

namespace gloam {
namespace {

constexpr float kSeconds = 7;
// Of the picture's height.
constexpr float kBandHeight = 0.12f;
constexpr float kTextSize = 0.03f;

}  // namespace

void Toast::show(std::string text, std::string font) {
    text_ = std::move(text);
    font_ = std::move(font);
    secondsLeft_ = kSeconds;
}

const DrawList& Toast::over(const DrawList& game) {
    if (secondsLeft_ == 0) return game;
    // Opaque until the last second, then fading: 0.4 seconds left gives 0.4.
    const float alpha = clamp01(secondsLeft_);
    const Vec2 picture(game.size);
    const Rect band(0, 0, picture.x, picture.y * kBandHeight);
    const TextLook look{font_, picture.y * kTextSize, Align::MiddleCenter, {band.width, band.height}, true};

    // The game's list stays untouched; the copy lasts until the next call that makes one.
    copy_ = game;
    copy_.beginOverlay();
    copy_.addQuad(Plane::of(band), nullptr, Color::black(0.8f * alpha));
    copy_.addText(Plane::of({band.x, band.y, 1, 1}), text_, look, Color::white(alpha));
    return copy_;
}

}  // namespace gloam
