/*
 * Writes stored positions and scales straight to a referenced object, treating a scale of 0 as
 * unset.
 */
#include "components/poses/placers.h"

#include "core/idioms/staging.h"

namespace gloam {

void ObjectPositionSetter::place() const {
    if (ChangeAnimPos) setPose(Obj, PositionNumber);
    Obj->setPosition({xx, yy, Obj->position().z});
    if (XxScale != 0) Obj->setScaleX(XxScale);
}

void PosChangerByAnim::PosChenger() {
    if (!DontChangePos) Objectt->setPosition({xx, yy, 0});
    // Runs even with DontChangePos set, so the event then only scales.
    rescale();
}

void PosChangerByAnim::rescale() const {
    if (xScale != 0) Objectt->setScaleX(xScale);
    if (yScale != 0) Objectt->setScaleY(yScale);
}

}  // namespace gloam
