/*
 * Turns a graphics level into a screen resolution, camera effects and preferences, and reads the
 * level back. choose runs all three steps for a newly picked level, while LowGraphicsSetup reads
 * the stored level and repeats only the screen and effect steps. applyResolution works from the
 * size that storeNativeSize has put into the preferences, so that size should be there before a
 * level is applied.
 */
#include "core/idioms/graphic_preset.h"

namespace gloam {

// Any other value, or none, gives nullopt, so a caller can tell "never chosen" from a real level.
std::optional<GraphicPreset::Level> GraphicPreset::stored(const Preferences& preferences) {
    if (preferences.holds("Graphic", "Low")) return Level::Low;
    if (preferences.holds("Graphic", "Mid")) return Level::Mid;
    if (preferences.holds("Graphic", "High")) return Level::High;
    return std::nullopt;
}

void GraphicPreset::store(Preferences& preferences, Level level) {
    preferences.set("fx", level == Level::Low ? "off" : "on");
    preferences.set("Graphic", level == Level::Low ? "Low" : level == Level::Mid ? "Mid" : "High");
    preferences.save();
}

void GraphicPreset::storeNativeSize(World& world) {
    const Vec2 native(world.screen().nativeSize());
    world.preferences().set("ResW", native.x);
    world.preferences().set("ResH", native.y);
}

void GraphicPreset::applyResolution(World& world, Level level) {
    const Vec2 current(world.screen().size());
    // The stored native size is divided, not the current one, so applying a level twice does not
    // shrink the picture twice: 1920 x 1080 gives 1280 x 720 each time. The current size stands in
    // where none is stored.
    const float divisor = level == Level::High ? 1 : 1.5f;
    world.screen().setResolution(world.preferences().number("ResW", current.x) / divisor,
                                 world.preferences().number("ResH", current.y) / divisor);
}

void GraphicPreset::applyEffects(Object& camera, Level level) {
    const auto switchEffect = level == Level::Low ? disable : enable;
    switchEffect(camera.get<ColorCurves>());
    switchEffect(camera.get<Vignette>());
}

void GraphicPreset::choose(Object& camera, Level level) {
    applyResolution(camera.world(), level);
    applyEffects(camera, level);
    store(camera.world().preferences(), level);
}

bool LowGraphicsSetup(World& world, Ref<Object> camera) {
    using GraphicPreset::Level;
    // An empty optional is unequal to Low, so a game without a stored level also leaves here with
    // false.
    if (GraphicPreset::stored(world.preferences()) != Level::Low) return false;
    GraphicPreset::applyResolution(world, Level::Low);
    if (camera) {
        GraphicPreset::applyEffects(*camera, Level::Low);
        disable(camera->get<DepthOfField>());
        disable(camera->get<Blur>());
    }
    return true;
}

}  // namespace gloam
