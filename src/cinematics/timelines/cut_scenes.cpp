/*
 * Turns timed records into motion, sound and camera work. In each frame the moving timelines let
 * the running records set targets and steps, and then move their object towards them whether or
 * not a record is running. What a record does only at its beginning hangs on the inherited `once`
 * flag, which the sound timeline uses as a lock of its own instead.
 */
#include "cinematics/timelines/cut_scenes.h"

#include "core/camera/camera_follow.h"

namespace gloam {

void CutSceneAnim::onFrame() {
    if (const auto animator = get<Animator>()) animator->setBool("Stop", stopped);
    play(Cinematic, [this](const animClass& record) { apply(record); });

    // Signed, and on x only: at x 5 a target of 2 gives -3, which counts as stopped. The animator
    // hears of it in the next frame.
    stopped = targetPosition.x - x() < 0.1f;
    if (Move) object().setPosition(moveTowards(object().position(), targetPosition, moveStep));
    if (Scale) object().setScale(moveTowards(object().scale(), targetScale, scaleStep));
    if (Colors) {
        float& alpha = get<Renderer>()->color.a;
        alpha = moveTowards(alpha, targetAlpha, alphaStep);
    }
}

void CutSceneAnim::apply(const animClass& record) {
    targetPosition = {record.XPosition, record.YPosition, object().position().z};
    targetScale = {record.XScale, record.YScale, object().scale().z};
    targetAlpha = record.Alpha;
    // The steps are worked out only while a record runs; after it, the last ones stay in use.
    moveStep = record.MoveSpeed * frameTime();
    scaleStep = record.ScaleSpeed * frameTime();
    alphaStep = record.AlphaSpeed * frameTime();

    const auto animator = get<Animator>();
    if (!begins() || !animator) return;
    animator->play(record.AnimName);
    animator->crossFade(record.AnimName, 0.1f);
    animator->speed = record.SpeedAnim;
}

void CutSceneObject::onFrame() {
    play(Cinematic, [this](const objectClass& record) {
        targetPosition = {record.XPosition, record.YPosition, object().position().z};
        targetScale = {record.XScale, record.YScale, 0};
        step = record.MoveSpeed * frameTime();
    });
    object().setPosition(moveTowards(object().position(), targetPosition, step));
    object().setScale(moveTowards(object().scale(), targetScale, step));
}

void CutSceneAudio::onFrame() {
    tick();
    for (const AudioClass& record : Cinematic) {
        // A tick lasts many frames, so the equality holds for half a second, and the lock keeps
        // the cue from repeating. A StartTime of 4 matches from 2.0 to 2.5 s, and the lock opens
        // at about 3.0 s, in tick 6.
        if (once && record.StartTime == Timer) {
            audio().play(record.SoundName, {.volume = record.SoundVolume});
            start(lockForASecond());
        }
        if (once && record.EndTime == Timer && record.Stop) {
            audio().stop(record.SoundName, record.FadeTime);
            start(lockForASecond());
        }
    }
}

Routine CutSceneAudio::lockForASecond() {
    once = false;
    co_await seconds(1);
    once = true;
}

void CutSceneCamera::onFrame() {
    play(Cinematic, [this](const CameraClass& record) { apply(record); });
    object().setPosition(moveTowards(object().position(), targetPosition, moveStep));
    float& size = get<Camera>()->size;
    size = moveTowards(size, targetSize, zoomSpeed * frameTime());
}

void CutSceneCamera::apply(const CameraClass& record) {
    const auto follower = get<CameraFollow>();
    if (record.follow) {
        // A following record leaves targetPosition as it was, and onFrame() still moves towards
        // it, so only a MoveSpeed of 0 leaves the position to the follower.
        if (follower) follower->Height = record.YPosition;
    } else {
        targetPosition = {record.XPosition, record.YPosition, object().position().z};
    }
    targetSize = record.targetZoom;
    zoomSpeed = record.ZoomSpeed;
    moveStep = record.MoveSpeed * frameTime();
    if (begins() && follower) follower->setEnabled(record.follow);
}

}  // namespace gloam
