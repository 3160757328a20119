/*
 * Collects a figure's sprites, recolours them and finds the floor closest to it; apply works on
 * what spritesOf returns.
 */
#include "core/idioms/room_tint.h"

#include "core/idioms/staging.h"

namespace gloam {

std::vector<Ref<Sprite>> RoomTint::spritesOf(const Object& figure,
                                             std::initializer_list<std::string_view> except) {
    auto sprites = figure.getInAllChildren<Sprite>();
    std::erase_if(sprites, [&](const Ref<Sprite>& sprite) {
        const std::string& name = sprite->object().name();
        // An object without a name is kept, even if the exceptions contain an empty one.
        return !name.empty() && std::ranges::find(except, name) != except.end();
    });
    return sprites;
}

void RoomTint::apply(const Object& figure, Color tint, std::initializer_list<std::string_view> except) {
    // A sprite faded to an alpha of 0.3 stays that faint under an opaque tint.
    for (const Ref<Sprite>& sprite : spritesOf(figure, except))
        sprite->color = tint.withAlpha(sprite->color.a);
}

Ref<Object> RoomTint::nearest(const Object& figure, const std::vector<Ref<Object>>& floors) {
    Ref<Object> best;
    for (const Ref<Object>& floor : floors) {
        // The <= lets a later floor win a tie: distances of 2, 1 and 1 choose the third.
        if (!best || flatDistance(figure, *floor) <= flatDistance(figure, *best)) best = floor;
    }
    return best;
}

}  // namespace gloam
