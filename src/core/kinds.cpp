#include "core/kinds.h"

#include "core/camera/camera_follow.h"
#include "core/camera/fade_control.h"
#include "core/dialogue/dialogue.h"
#include "core/inventory/inventory.h"
#include "core/inventory/item_givers.h"
#include "core/language/persian_fix.h"
#include "core/objects/look_remark.h"
#include "core/objects/tappable.h"
#include "core/pause/pause_menu.h"
#include "core/player/player_parts.h"
#include "core/player/point_go.h"
#include "core/player/point_go_touch.h"
#include "core/triggers/lamp_key.h"

namespace gloam {

void addCoreKinds(Kinds& kinds) {
    kinds.add<PointGo2, PointGo2Touch, playSound>();
    kinds.add<PlayerFoot, PlayerFaceSetter, HeadChanger, CutAnimChanger, PlayerRunWalk, GetColorRoom>();
    kinds.add<Objects, ObjectSimple, Type>();
    kinds.add<Inventory, AddItemOnEnable, AddItemsAtStart, RemoveLastItemOnEnable, RemoveLatItem>();
    kinds.add<FadeControl, CameraFollow, SimpleCameraFollow, FollowObject>();
    kinds.add<TouchPauseMenu>();
    kinds.add<PersianFix>();
    kinds.add<Dialogue>();
    kinds.add<LampKey>();
}

}  // namespace gloam
