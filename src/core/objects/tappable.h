#pragma once

#include <cstdint>

#include "core/language/rules.h"

// Objects that the player walks up to when they are tapped. They need a collider and a unique name.
namespace gloam {

class Inventory;
class PointGo2;

// How high the object is, which chooses the player's pose.
GLOAM_ENUM(Pos, Up, Middle, Down)
GLOAM_ENUM(Poss, Up, Middle, Down)
// How close the player comes.
GLOAM_ENUM(objDistance, Near, Far)

// One remark.
struct DescriptClass {
    std::string itemDesc, itemDescEng, itemDescCh;
    GLOAM_FIELDS(itemDesc, itemDescEng, itemDescCh)

    const std::string& in(Tongue tongue) const { return textIn(tongue, itemDesc, itemDescEng, itemDescCh); }
};
using objectDescriptClass = DescriptClass;

// Something that can only be looked at.
class ObjectSimple final : public Component {
public:
    std::vector<objectDescriptClass> objectDescription;
    Poss ObjectPos = Poss::Up;
    objDistance ObjectDistance = objDistance::Near;
    GLOAM_FIELDS(objectDescription, ObjectPos, ObjectDistance)
};

// An item to pick up, a place to use one, or one of a pair of doors whose names end in A and B.
class Objects final : public Component {
public:
    std::vector<DescriptClass> itemDescription;  // the first also describes the item in the bar
    bool Pickable = false;
    bool IsOpenDoor = false;
    float DoorPlayerPosX = 0;    // where the player comes out, from this door
    bool ChangeAnother = false;  // a use changes other objects and leaves this one
    Pos ObjectPos = Pos::Up;
    Image itemIcon;
    std::string Need;           // the name of the item to use here
    Ref<Object> ChangeObj;      // activated by the use
    Ref<Object> OtherObject;    // with ChangeAnother: hidden by it
    std::string ComponentName;  // with ChangeAnother: enabled by it
    std::string AudioChange;
    bool MidAnim = false;  // has reacted
    GLOAM_FIELDS(itemDescription, Pickable, IsOpenDoor, DoorPlayerPosX, ChangeAnother, ObjectPos, itemIcon,
                 Need, ChangeObj, OtherObject, ComponentName, AudioChange, MidAnim)

    void onStart() override;
    // Every one on screen runs it, and works on the object that was tapped, not on its own: on its sprites
    // and on the Objects that reacts for it, the deepest one in it. Of its own it reads Player and Negah.
    void onFrame() override;
    void onVisible() override { wake(true); }
    void onInvisible() override { wake(false); }

    // Whether the player reaches for it rather than looks at it.
    bool takesHand() const { return Pickable || !Need.empty(); }

private:
    void wake(bool on);
    void pickUp(Objects& reacting, Object& tapped, PointGo2& player, Object& camera);
    void use(Objects& reacting, Object& tapped, Inventory& inventory);
    void leadThrough(Objects& door, Object& tapped, Object& camera);

    Ref<Object> Player;
    int Negah = 0;       // the player's look pose when this started; if he had one, this stays out of it
    bool bul = false;    // picked up or used
    bool once = true;    // a door: the player is on this side
    bool yekbar = true;  // still reacts
    std::uint64_t fadedInFrame_ = 0;  // the frame in which its sprites last faded for a pick-up
};

}  // namespace gloam
