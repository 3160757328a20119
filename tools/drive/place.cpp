/*
 * Turns the words with which a script names a place into a screen pixel. Parsing only records the
 * words, and the pixel is worked out against the running world at each call, so an object is found
 * where it is at that moment. Each route ends in a pixel on the screen or in a Problem.
 */
#include "drive/place.h"

#include <fmt/core.h>

#include "drive/probe.h"
#include "engine/physics/bodies.h"
#include "engine/platform/screen.h"
#include "engine/render/scenery.h"
#include "engine/ui/ui.h"
#include "engine/world/world.h"

namespace gloam::drive {
namespace {

// Positions after `gui` are measured in this box from its top left, with Y downwards. On a
// 1600x960 screen, gui 400 120 flips to (400, 360) and scales to the pixel (800, 720).
constexpr Vec2 kGuiSize{800, 480};

bool isOnScreen(const World& world, Vec2 pixel) {
    const Vec2 size = world.screen().size();
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= size.x && pixel.y <= size.y;
}

Vec2 reachable(const World& world, Vec2 pixel) {
    if (!isOnScreen(world, pixel)) throw Problem("that is off screen");
    return pixel;
}

// The cameras are tried from the last in the list to the first, and the first one that puts the
// point on the screen decides.
Vec2 throughTopmostCamera(const World& world, Vec3 point) {
    const auto cameras = world.scenery().camerasOnScreen();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Vec2 pixel = (*camera)->worldToScreen(point);
        if (isOnScreen(world, pixel)) return pixel;
    }
    throw Problem(fmt::format("that is off screen: no camera shows ({:g}, {:g})", point.x, point.y));
}

}  // namespace

Place Place::parse(Words& words) {
    const auto [text, quoted] = words.word("an object, world X Y or gui X Y");
    // An object may itself be called world or gui: the word is a keyword only if it is unquoted
    // and a number follows.
    if (quoted || (text != "world" && text != "gui") || !words.numberIsNext()) return {In::Object, text};
    return {text == "world" ? In::World : In::Gui, "", Vec2{words.number("X"), words.number("Y")}};
}

Vec2 Place::pixel(World& world) const {
    if (in == In::World) return throughTopmostCamera(world, Vec3(point, 0));
    if (in == In::Gui) {
        // Multiplying first keeps whole pixels exact.
        const Vec2 size = world.screen().size();
        return reachable(world, Vec2(point.x, kGuiSize.y - point.y) * size / kGuiSize);
    }

    // A collider's centre is preferred to the UI element's point, and the object's own position is
    // the last resort.
    const Object& target = objectNamed(world, object);
    if (!target.active()) throw Problem(fmt::format("{} is not active", object));
    if (const auto box = target.get<BoxCollider>()) return throughTopmostCamera(world, box->center());
    if (const auto element = target.get<UiElement>())
        return reachable(world, world.ui().screenPoint(*element));
    return throughTopmostCamera(world, target.position());
}

}  // namespace gloam::drive
