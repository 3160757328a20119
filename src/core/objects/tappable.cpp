/*
 * Turns a tap on an object into its effect: the item goes to the bar, a selected item is used up,
 * or the player comes out at the partner door. The component that runs is merely a driver; it
 * finds the tapped object through PointGo2 and changes the state of the one that reacts there.
 * Several drivers can do this in one frame, so bul, yekbar and MidAnimation must change together
 * with the effect, or the next driver would repeat it.
 */
#include "core/objects/tappable.h"

#include "core/camera/fade_control.h"
#include "core/idioms/staging.h"
#include "core/inventory/inventory.h"
#include "core/objects/look_remark.h"
#include "core/player/player_parts.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr std::size_t kFullBar = 10;  // exactly: scripts can add an eleventh, and then pick-ups work again
constexpr float kPickUpFadeSpeed = 5;
constexpr float kPlayerAboveDoor = 0.738905f;
constexpr float kCameraAbovePlayer = 0.52f;

// The last one among the object and its active descendants, depth first.
Ref<Objects> deepestObjects(const Object& root) {
    // Children are tried from last to first and inactive branches are skipped, so a child that is
    // activated later can take over the reaction from its parent.
    for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
        if (auto found = (*child)->activeSelf() ? deepestObjects(**child) : Ref<Objects>()) return found;
    }
    return root.get<Objects>();
}

// "HallA" gives the object named "HallB" and the reverse. With another ending, or an empty name,
// the result is null and leadThrough does nothing.
Ref<Object> partnerOf(const Object& door) {
    std::string name = door.name();
    if (!name.ends_with('A') && !name.ends_with('B')) return {};
    name.back() = name.back() == 'A' ? 'B' : 'A';
    return door.world().find(name);
}

}  // namespace

void Objects::onStart() {
    Player = world().find("Player");
    Negah = Player->get<Animator>()->getInt("Look");
}

void Objects::wake(bool on) {
    setEnabled(on);
    if (const auto collider = get<BoxCollider>()) collider->setEnabled(on);
}

void Objects::onFrame() {
    const Ref<Object> tapped = PointGo2::tappedObject(world());
    const Ref<Object> camera = mainCamera();
    if (!tapped || !camera) return;
    if (const auto own = tapped->get<Objects>(); !own || !own->yekbar) return;

    // The search falls back on the tapped object's own Objects, which was checked above, so there
    // is something to dereference.
    Objects& reacting = *deepestObjects(*tapped);
    PointGo2& player = *Player->get<PointGo2>();
    const auto inventory = camera->get<Inventory>();
    if (reacting.Pickable) {
        if (!inventory) return;
        // The selection is dropped even when the bar is full or the player has not arrived yet.
        inventory->selected = false;
        if (inventory->item.size() != kFullBar && Negah == 0 && player.MidAnimation) {
            pickUp(reacting, *tapped, player, *camera);
        }
        return;
    }

    // Nothing reacts before its remark has begun. Type may not have seen this frame's press yet.
    if (camera->get<Type>()->Clicked || input().pressed() || Negah != 0) return;
    if (!reacting.bul && inventory->selected && reacting.Need == inventory->NeedName && player.MidAnimation) {
        use(reacting, *tapped, *inventory);
    }
    if (reacting.IsOpenDoor) leadThrough(reacting, *tapped, *camera);
}

void Objects::pickUp(Objects& reacting, Object& tapped, PointGo2& player, Object& camera) {
    reacting.MidAnim = true;
    // Every Objects on screen runs this for the same tapped object, and only the first in a frame fades it.
    if (reacting.fadedInFrame_ != clock().frameCount()) {
        reacting.fadedInFrame_ = clock().frameCount();
        for (const auto& sprite : tapped.getInChildren<Sprite>())
            sprite->color.a -= kPickUpFadeSpeed * frameTime();
    }
    // At 5 alpha per second an opaque sprite drops below 0 after just over 0.2 s, well within the
    // 1.25 s of MidAnimation. The tapped object's own Sprite decides, so it must have one.
    if (!(tapped.get<Sprite>()->color.a < 0)) return;

    if (!reacting.bul) {
        camera.get<Inventory>()->adding = true;
        reacting.bul = true;
    }
    audio().play("pickup");
    camera.get<Type>()->Clicked = true;
    // Closes the window at once, so Objects that run later in this frame fail the test in onFrame
    // and the sound is not repeated.
    player.MidAnimation = false;
    tapped.destroy(1);
}

void Objects::use(Objects& reacting, Object& tapped, Inventory& inventory) {
    reacting.MidAnim = true;
    inventory.removing = true;
    reacting.bul = true;
    audio().play(reacting.AudioChange);
    if (!reacting.ChangeAnother) {
        for (const auto& sprite : tapped.getInChildren<Sprite>()) sprite->color.a = 0;
        activate(reacting.ChangeObj);
        tapped.destroy(1);
        return;
    }
    enable(tapped.get(reacting.ComponentName));
    const Ref<Object>& other = reacting.OtherObject;
    if (const auto renderer = other ? other->get<Renderer>() : Ref<Renderer>()) renderer->color.a = 0;
    activate(reacting.ChangeObj);
    // Without a ChangeObj the other object stays in the scene, hidden if it has a Renderer.
    if (reacting.ChangeObj && other) other->destroy(1);
    reacting.yekbar = false;
}

void Objects::leadThrough(Objects& door, Object& tapped, Object& camera) {
    const Ref<Object> partner = partnerOf(tapped);
    if (!partner) return;
    bool& typekon = world().statics<PointGo2>().typekon;
    if (flatDistance(*Player, tapped) < flatDistance(*Player, *partner)) {
        camera.get<FadeControl>()->cutFor(*this);
        // PointGo2 does not stride while typekon is set, so he stands still until he has been
        // moved below.
        typekon = door.once = true;
    }
    if (!door.once || !WalkUpCheck::atReachMoment(*Player)) return;

    Objects& otherDoor = *partner->get<Objects>();
    // With the partner at (4, 0) and its DoorPlayerPosX at 0.5, the player lands at (4.5,
    // 0.738905) and the camera at height 1.258905. The camera and the room tint depend on his new
    // position, so they come after it.
    Player->setPosition({partner->x() + otherDoor.DoorPlayerPosX, partner->y() + kPlayerAboveDoor, 0});
    camera.setPosition({Player->x(), Player->y() + kCameraAbovePlayer, 0});
    if (const auto tint = Player->get<GetColorRoom>()) tint->room();
    // Passing through silences this door and wakes its partner, which wakes this one again on the
    // way back.
    door.once = door.yekbar = false;
    otherDoor.yekbar = true;
    typekon = false;
}

}  // namespace gloam
