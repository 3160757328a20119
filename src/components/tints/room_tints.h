#pragma once

#include "engine/engine.h"

namespace gloam {

// A sorting layer by name. GetIt stands for that of the room's "ColorController".
GLOAM_ENUM(Layers, GetIt, Default, Background, Middle, ForGround)

// Gives a figure the colour of the room's "ColorController", and a sorting layer.
class GetColor final : public Component {
public:
    Layers Layer = Layers::GetIt;
    std::string Except;  // the child that keeps its colour
    GLOAM_FIELDS(Layer, Except)

    void onStart() override;
};

// Gives a figure the colour of a chosen sprite, but for the children it names.
class ColorCopier : public Component {
public:
    Ref<Object> ObjectToGetColor;
    bool GetLayerOrder = false;
    std::string Except, Except2, Except3, Except4;
    GLOAM_FIELDS(ObjectToGetColor, GetLayerOrder, Except, Except2, Except3, Except4)

protected:
    void copy(bool withLayer) const;
};

// Copies the sorting layer whenever it copies the order.
class GetColorFrom final : public ColorCopier {
public:
    void onStart() override { copy(GetLayerOrder); }
};

// Chooses separately whether to copy the sorting layer and the order.
class GetColorFrom2 final : public ColorCopier {
public:
    bool GetSortingLayer = false;
    GLOAM_MORE_FIELDS(ColorCopier, GetSortingLayer)

    void onStart() override { copy(GetSortingLayer); }
};

// Gives a figure the colour of the first floor, if that is in view.
class GetColorPlayer final : public Component {
public:
    void onStart() override { start(tint()); }

private:
    Routine tint();
};

// Tints a figure without touching its alpha, and keeps the tint that it took.
class KeptTint : public Component {
public:
    float rr = 0, gg = 0, bb = 0;
    GLOAM_FIELDS(rr, gg, bb)

protected:
    void takeFrom(const Object& source);
    Color tint() const { return {rr, gg, bb}; }
};

// Tints a second character with the nearest floor tagged "floor2": black if the scene has none.
class GetColorSecondPerson final : public KeptTint {
public:
    std::vector<Ref<Object>> objectsWithTag;
    GLOAM_MORE_FIELDS(KeptTint, objectsWithTag)

    void onStart() override;
};

// Tints the player's cutscene double, all but his eye, with the colour of its own sprite.
class PlCinemaColor final : public KeptTint {
public:
    void onStart() override;
};

}  // namespace gloam
