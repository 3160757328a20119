/*
 * Switches objects or components on and off on enabling, on a tap or by a clock, with flags that
 * keep the one-time switches from repeating.
 */
#include "components/activation/switches.h"

#include "components/idioms/named_components.h"

namespace gloam {

void SwitchStep::switchOnce() {
    if (!once) return;
    if (IsItAComponent) {
        enableNamed(ObjectToActive, ComponentToActive);
        disableNamed(ObjectToDeactive, ComponentToDeactive);
    } else {
        activate(ObjectToActive);
        deactivate(ObjectToDeactive);
    }
    once = false;
}

void ActiveDeactiveComponents::onEnable() {
    enableNamed(object(), ComponentToActive);
    disableNamed(object(), ComponentToDeactive);
}

void ActiveDeactiveOnTouch::onTap() {
    if (once) return;
    activate({ObjToActive1, ObjToActive2, ObjToActive3});
    // Runs second, so an object named among both the first three and these ends up off.
    deactivate({ObjToDeactive1, ObjToDeactive2, ObjToDeactive3});
    once = true;
}

void AnimActiveDeactive::onFrame() {
    // In thirds of a second, cut to a whole number: 2.5 s gives 7.5 and so 7.
    Timer = truncated((clock().now() - startTime) * 3);
    for (i = 0; i < std::ssize(ObjectsToActivate); ++i) {
        active& entry = ObjectsToActivate.at(static_cast<std::size_t>(i));
        // An entry is due at its time or later, so a long frame skips none. One without an object
        // is not marked as done.
        if (entry.once || Timer < entry.TimeToActive || !entry.ObjToActive) continue;
        activate(entry.ObjToActive);
        entry.once = true;
    }
    for (j = 0; j < std::ssize(ObjectsToDeactivate); ++j) {
        deactive& entry = ObjectsToDeactivate.at(static_cast<std::size_t>(j));
        if (entry.onci || Timer < entry.TimeToDeactive || !entry.ObjToDeactive) continue;
        deactivate(entry.ObjToDeactive);
        entry.onci = true;
    }
}

}  // namespace gloam
