#pragma once

#include <optional>

#include "engine/engine.h"

// The graphics setting. Low and Mid draw at the native size divided by 1.5; Low also does without image
// effects. It lives in the preferences "Graphic", "fx", "ResW" and "ResH".
namespace gloam::GraphicPreset {

enum class Level { Low, Mid, High };

std::optional<Level> stored(const Preferences& preferences);
// "fx" and "Graphic", saved.
void store(Preferences& preferences, Level level);
// "ResW" and "ResH": always the display's own size, whatever is being drawn at. Without saving.
void storeNativeSize(World& world);

void applyResolution(World& world, Level level);
// The colour curves and the vignette, where the camera has them.
void applyEffects(Object& camera, Level level);
// Applies it to the screen and to that camera, and stores it.
void choose(Object& camera, Level level);

}  // namespace gloam::GraphicPreset

namespace gloam {

// For a camera that comes on in mid-scene: if the preset is Low, applies its resolution again and switches
// the camera's colour curves, vignette, depth of field and blur off (an unset camera has none). True if it
// was Low.
bool LowGraphicsSetup(World& world, Ref<Object> camera);

}  // namespace gloam
