#pragma once

#include "engine/engine.h"

namespace gloam {

// A tap takes a camera in to the object, holds it there and brings it back.
class TapCloseUp : public Component {
public:
    Ref<Camera> Cam;
    float TargetZoom = 0;
    float ZoomInSpeed = 0;   // both ways
    float ZoomOutSpeed = 0;  // has no effect
    float MoveSpeed = 0;
    float WaitTime = 0;
    bool once = true;  // idle
    GLOAM_FIELDS(Cam, TargetZoom, ZoomInSpeed, ZoomOutSpeed, MoveSpeed, WaitTime, once)

    void onTap() override;

private:
    // Switches whatever would be in the way of the close-up.
    virtual void clearView() = 0;
    virtual void restoreView() = 0;

    Routine closeUp();
    void moveCamera(float zoomDirection, Vec3 towards) const;
};

// A close-up that hides some objects while it lasts.
class ZoomIfTouch final : public TapCloseUp {
public:
    std::vector<Ref<Object>> ObjectsToDisable;
    GLOAM_MORE_FIELDS(TapCloseUp, ObjectsToDisable)

    void onDestroy() override { restoreView(); }

private:
    void clearView() override { deactivate(ObjectsToDisable); }
    void restoreView() override { activate(ObjectsToDisable); }
};

struct objClass {
    Ref<Object> Obj2Disable;
    GLOAM_FIELDS(Obj2Disable)
};

// The same on a dresser, whose key cannot be tapped meanwhile.
class ZoomIfTouchDresser final : public TapCloseUp {
public:
    std::vector<objClass> ObjectsToDisable;
    Ref<Object> Key;  // optional
    GLOAM_MORE_FIELDS(TapCloseUp, ObjectsToDisable, Key)

    void onDestroy() override { showObjects(); }

private:
    void clearView() override;
    void restoreView() override;
    void showObjects() const;
};

}  // namespace gloam
