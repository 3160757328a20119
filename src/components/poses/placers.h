#pragma once

#include "engine/engine.h"

namespace gloam {

// Places an object whenever it is enabled, and may pose and mirror it. Its z stays.
class ObjectPositionSetter final : public Component {
public:
    Ref<Object> Obj;
    float xx = 0, yy = 0;
    float XxScale = 0;  // 0 keeps the scale
    bool ChangeAnimPos = false;
    int PositionNumber = 0;
    GLOAM_FIELDS(Obj, xx, yy, XxScale, ChangeAnimPos, PositionNumber)

    void onEnable() override { place(); }
    void onStart() override { place(); }

private:
    void place() const;
};

// Places an object at z = 0 and scales it, from a clip's event or whenever it is enabled.
class PosChangerByAnim final : public Component {
public:
    Ref<Object> Objectt;
    float xx = 0, yy = 0;
    float xScale = 0, yScale = 0;  // 0 keeps the scale
    bool ChangeOnEnable = false;   // without it, enabling only scales
    bool DontChangePos = false;
    GLOAM_FIELDS(Objectt, xx, yy, xScale, yScale, ChangeOnEnable, DontChangePos)
    GLOAM_METHODS(PosChenger)

    void onEnable() override { ChangeOnEnable ? PosChenger() : rescale(); }

    void PosChenger();

private:
    void rescale() const;
};

// Places an object from a clip's event. Its z stays.
class ObjectPositionOnEvent final : public Component {
public:
    Ref<Object> Obj;
    float xx = 0, yy = 0;
    GLOAM_FIELDS(Obj, xx, yy)
    GLOAM_METHODS(SetPosOnEvent)

    void SetPosOnEvent() { Obj->setPosition({xx, yy, Obj->position().z}); }
};

}  // namespace gloam
