/*
 * Registers the engine's own component types, from camera effects and drawing to physics,
 * animation, sound and UI, with the given Kinds.
 */
#include "engine/kinds.h"

#include "engine/engine.h"

namespace gloam {

void addEngineKinds(Kinds& kinds) {
    kinds.add<Camera, Blur, ColorCurves, Vignette, DepthOfField, MotionBlur, Grain>();
    kinds.add<Sprite, TextMesh, Line, Mesh>();
    kinds.add<BoxCollider, RigidBody, BoxCollider3D, RigidBody3D>();
    kinds.add<Animator, ClipPlayer, AudioSource>();
    kinds.add<UiImage, UiText, UiButton, UiSlider>();
}

}  // namespace gloam
