/*
 * Supplies the player and camera that Room scenes share, as two templates written by the
 * constructor. Room::load puts a use of each ahead of the caller's objects and hands the whole
 * list to Stage::load, which opens the pack, so the templates must be on disk by then.
 */
#include "support/room.h"

namespace gloam {

Room::Room() {
    preferences.set("lang", "eng");
    writePicture("art/white.svg");
    write("templates/player.yaml", R"(
        name: Player
        tag: players
        scale: [0.09530669, 0.09530669]
        components:
          Animator:
            controller:
              parameters: {Speed: float, Pick: int, Look: int, Leppe: int, CutAnim: int, Position: int}
          PointGo2: {MainCamera: Cam}
          PlayerFoot: {enabled: false}
          BoxCollider: {size: [3, 15], trigger: true}
          RigidBody: {gravity: 0})");
    write("templates/camera.yaml", R"(
        name: Cam
        components:
          Camera: {main: true, size: 5}
          CameraFollow: {}
          Inventory: {BackBtn: art/white.svg}
          Type: {Player: Player}
          TouchPauseMenu: {}
          FadeControl: {fadeOutTexture: art/white.svg})");
}

void Room::load(std::string_view objects, std::string_view player, std::string_view camera) {
    // The list goes on at the indentation of its first item.
    const std::size_t dash = objects.find('-');
    // For "\n    - {name: A}" the dash is at 5 and the line break at 0, giving 5 - 0 - 1 = 4
    // spaces. With no line break, npos wraps round and the result is the dash's own offset. The
    // first '-' in the text must therefore be an item's.
    const std::string indent(dash == objects.npos ? 0 : dash - objects.rfind('\n', dash) - 1, ' ');
    Stage::load(fmt::format(
        "\n{0}- {{use: templates/player.yaml, {1}}}\n{0}- {{use: templates/camera.yaml, {2}}}\n{3}", indent,
        player, camera, objects));
}

}  // namespace gloam
