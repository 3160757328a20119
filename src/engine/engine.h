#pragma once

// All of the engine that a component may need.

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/content/blueprint.h"
#include "engine/content/pack.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/scenery.h"
#include "engine/ui/ui.h"
#include "engine/world/world.h"
