#pragma once

#include "engine/engine.h"

namespace gloam {

// Switches one object on and another off, or else components on them. It does so only once.
class SwitchStep : public Component {
public:
    bool IsItAComponent = false;
    Ref<Object> ObjectToActive, ObjectToDeactive;
    std::vector<std::string> ComponentToActive, ComponentToDeactive;
    bool once = true;  // still to come
    GLOAM_FIELDS(IsItAComponent, ObjectToActive, ObjectToDeactive, ComponentToActive, ComponentToDeactive,
                 once)

protected:
    void switchOnce();
};

// The switch step, when it is enabled.
class ActivComOnEnable final : public SwitchStep {
public:
    void onEnable() override { switchOnce(); }
};

// The switch step, when it is tapped.
class ActiveIfTouch final : public SwitchStep {
public:
    void onTap() override { switchOnce(); }
};

// Switches components of its own object whenever it is enabled.
class ActiveDeactiveComponents final : public Component {
public:
    std::vector<std::string> ComponentToActive, ComponentToDeactive;
    GLOAM_FIELDS(ComponentToActive, ComponentToDeactive)

    void onEnable() override;
};

// The first tap switches up to three objects on and three off.
class ActiveDeactiveOnTouch final : public Component {
public:
    Ref<Object> ObjToActive1, ObjToActive2, ObjToActive3;
    Ref<Object> ObjToDeactive1, ObjToDeactive2, ObjToDeactive3;
    bool once = false;  // done
    GLOAM_FIELDS(ObjToActive1, ObjToActive2, ObjToActive3, ObjToDeactive1, ObjToDeactive2, ObjToDeactive3,
                 once)

    void onTap() override;
};

// Switches objects by a timetable, in thirds of a second from its start.
class AnimActiveDeactive final : public Component {
public:
    struct active {
        int TimeToActive = 0;
        Ref<Object> ObjToActive;
        bool once = false;  // done
        GLOAM_FIELDS(TimeToActive, ObjToActive, once)
    };
    struct deactive {
        int TimeToDeactive = 0;
        Ref<Object> ObjToDeactive;
        bool onci = false;  // done
        GLOAM_FIELDS(TimeToDeactive, ObjToDeactive, onci)
    };

    std::vector<active> ObjectsToActivate;
    std::vector<deactive> ObjectsToDeactivate;
    double startTime = 0;
    int Timer = 0;
    int i = 0, j = 0;  // how far it has got in each list this frame
    GLOAM_FIELDS(ObjectsToActivate, ObjectsToDeactivate, startTime, Timer, i, j)

    void onStart() override { startTime = clock().now(); }
    void onFrame() override;
};

// Leaves another object switched on when it is destroyed.
class EnableOnDestroy final : public Component {
public:
    Ref<Object> ObjectToActive;
    GLOAM_FIELDS(ObjectToActive)

    void onDestroy() override { activate(ObjectToActive); }
};

// Keeps another object on for as long as its own is in view.
class LightActive final : public Component {
public:
    Ref<Object> ToActive;
    GLOAM_FIELDS(ToActive)

    void onVisible() override { activate(ToActive); }
    void onInvisible() override { deactivate(ToActive); }
};

}  // namespace gloam
