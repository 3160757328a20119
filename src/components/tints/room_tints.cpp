/*
 * Tints a figure's sprites with the colour of one source sprite when the scene starts it. The
 * source is found by name, by tag or through a reference, and names passed to RoomTint leave
 * children out. KeptTint stores just red, green and blue, while the other components copy the
 * whole colour, alpha included.
 */
#include "components/tints/room_tints.h"

#include "core/idioms/room_tint.h"

namespace gloam {

void GetColor::onStart() {
    const Sprite& room = *world().find("ColorController")->get<Sprite>();
    const std::string_view named = declaredNames(memberNames(Layer)).at(static_cast<std::size_t>(Layer));
    for (const Ref<Sprite>& sprite : RoomTint::spritesOf(object(), {Except})) sprite->color = room.color;
    // This second pass names no exception, so the child that keeps its colour still changes layer.
    for (const Ref<Sprite>& sprite : RoomTint::spritesOf(object())) {
        // These two orders opt out of the room's layer, and land on the one that is itself named "GetIt".
        const bool optsOut = sprite->order == 20 || sprite->order == -20;
        sprite->layer = Layer == Layers::GetIt && !optsOut ? room.layer : std::string(named);
    }
}

void ColorCopier::copy(bool withLayer) const {
    const Sprite& source = *ObjectToGetColor->get<Sprite>();
    for (const Ref<Sprite>& sprite : RoomTint::spritesOf(object(), {Except, Except2, Except3, Except4})) {
        sprite->color = source.color;
        if (withLayer) sprite->layer = source.layer;
        if (GetLayerOrder) sprite->order = source.order;
    }
}

Routine GetColorPlayer::tint() {
    const Ref<Object> floor = world().findTagged("floor");
    if (!floor) co_return;
    const Ref<Sprite> source = floor->get<Sprite>();
    // Nothing counts as visible before the scene has been drawn once.
    if (!source->visible()) co_await endOfFrame();
    // The source is tested again because it may have been destroyed during the wait. If it is
    // still out of view, the figure keeps its colours.
    if (!source || !source->visible()) co_return;
    for (const Ref<Sprite>& sprite : RoomTint::spritesOf(object())) sprite->color = source->color;
}

void KeptTint::takeFrom(const Object& source) {
    const Color color = source.get<Sprite>()->color;
    rr = color.r;
    gg = color.g;
    bb = color.b;
}

void GetColorSecondPerson::onStart() {
    objectsWithTag = world().findAllTagged("floor2");
    // Without a floor, rr, gg and bb keep their values and are still applied.
    if (const Ref<Object> floor = RoomTint::nearest(object(), objectsWithTag)) takeFrom(*floor);
    RoomTint::apply(object(), tint(), {"omit1", "omit2", "omit3"});
}

void PlCinemaColor::onStart() {
    takeFrom(object());
    RoomTint::apply(object(), tint(), {"Eye"});
}

}  // namespace gloam
