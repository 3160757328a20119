#pragma once

#include "engine/engine.h"

namespace gloam {

// Something drawn in ink that shows under the UV lamp, in a dark room.
class UvInk : public Component {
public:
    Ref<Object> Lamp, UvLamp;  // their switches, each with a LampKey
    bool once = true;          // has no effect
    GLOAM_FIELDS(Lamp, UvLamp, once)

protected:
    bool roomIsLit() const;
    bool uvIsOn() const;
};

// The road on the map. Once it has been seen, the map can be picked up.
class MapRoad final : public UvInk {
public:
    Ref<Object> Map;        // the map without the road
    Ref<Object> CameraMap;  // a shot of the discovery
    bool once2 = true;      // not seen yet
    GLOAM_MORE_FIELDS(UvInk, Map, CameraMap, once2)

    void onCreate() override { start(followLamps()); }

private:
    Routine followLamps();
    void showRoad(bool shown) const;
};

// Writing on a wall, of which a trace shows even in a lit room.
class SinaPassUv final : public UvInk {
public:
    void onCreate() override { start(followLamps()); }

private:
    Routine followLamps();
};

}  // namespace gloam
