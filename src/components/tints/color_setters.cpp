/*
 * Writes sprite colours directly: once at the start, afresh every frame, or step by step in a
 * coroutine.
 */
#include "components/tints/color_setters.h"

namespace gloam {

void MakeBlack::onStart() {
    Color& color = get<Sprite>()->color;
    color = {0.1f, 0, 0.01f, color.a};
}

void MakeColor::onFrame() {
    Color& color = get<Sprite>()->color;
    color = Color::bytes(Red, Green, Blue).withAlpha(color.a);
}

void TvChannels::onFrame() {
    const Color glow = CameraColor->get<Sprite>()->color;
    TvLight->get<Sprite>()->color = glow;
    // Only an alpha of exactly 0 switches the set off; below 0 it stays on.
    if (glow.a != 0) return;
    deactivate(TvLight);
    deactivate(TvScreen);
}

Routine opacity::fade() {
    co_await seconds(wait);
    const Ref<Sprite> sprite = get<Sprite>();
    // Goes on after the limit is reached, so raising OpacityLimit later resumes the fade-in.
    while (once) {
        float& alpha = sprite->color.a;
        if (!increase) {
            alpha -= speed * frameTime();
        } else if (alpha < OpacityLimit) {
            alpha += speed * frameTime();
        }
        co_await seconds(0.01f);
    }
}

}  // namespace gloam
