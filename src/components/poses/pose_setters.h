#pragma once

#include "core/idioms/staging.h"

namespace gloam {

// Gives a character a pose, once.
class AnimPositionSetter final : public Component {
public:
    int AnimPosNumber = 0;
    Ref<Object> TargetObject;  // unset: its own object
    GLOAM_FIELDS(AnimPosNumber, TargetObject)

    void onStart() override { setPose(TargetObject ? *TargetObject : object(), AnimPosNumber); }
};

// Gives its own object a pose, once.
class PlayAnimator final : public Component {
public:
    int PosNumber = 0;
    GLOAM_FIELDS(PosNumber)

    void onStart() override { setPose(object(), PosNumber); }
};

// Sets any integer parameter of an animator whenever it is enabled.
class AnimatorIntSetter final : public Component {
public:
    std::string IntName;
    int IntNumber = 0;
    Ref<Object> TargetObject;  // unset: its own object
    GLOAM_FIELDS(IntName, IntNumber, TargetObject)

    void onEnable() override { apply(); }
    void onStart() override { apply(); }

private:
    void apply() const {
        const Object& target = TargetObject ? *TargetObject : object();
        if (const auto animator = target.get<Animator>()) animator->setInt(IntName, IntNumber);
    }
};

// Lets a clip choose its own object's next pose.
class PositionSet final : public Component {
public:
    GLOAM_METHODS(PositionSetter)

    void PositionSetter(int PositionNumber) { setPose(object(), PositionNumber); }
};

// The same for clips whose event is named PositionSet.
class PositionSetOnEvent final : public Component {
public:
    GLOAM_METHODS(PositionSet)

    void PositionSet(int PositionNumber) { setPose(object(), PositionNumber); }
};

// Poses the player from a clip's event, or whenever it is enabled.
class PositionAnimChanger final : public Component {
public:
    Ref<Object> Player;
    bool IfOnEnable = false;
    int PosOnEnable = 0;
    GLOAM_FIELDS(Player, IfOnEnable, PosOnEnable)
    GLOAM_METHODS(PositionSetter)

    void onEnable() override {
        if (IfOnEnable) PositionSetter(PosOnEnable);
    }

    void PositionSetter(int PositionNumber) { setPose(Player, PositionNumber); }
};

// The same for any other object.
class ObjectAnimatorPositionSetter final : public Component {
public:
    Ref<Object> Objectt;
    bool IfOnEnable = false;
    int PosOnEnable = 0;
    GLOAM_FIELDS(Objectt, IfOnEnable, PosOnEnable)
    GLOAM_METHODS(ObjPositionSet)

    void onEnable() override {
        if (IfOnEnable) ObjPositionSet(PosOnEnable);
    }

    void ObjPositionSet(int PositionNumber) { setPose(Objectt, PositionNumber); }
};

// Keeps the pose that a clip last reported, for story scripts to follow.
class AnimPos final : public Component {
public:
    int Positionn = 0;
    GLOAM_FIELDS(Positionn)
    GLOAM_METHODS(myyy)

    void myyy(int Pos) { Positionn = Pos; }
};

}  // namespace gloam
