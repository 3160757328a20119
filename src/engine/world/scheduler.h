#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/world/routine.h"

namespace gloam {

class Clock;
class Component;
class World;

// Keeps the suspended routines and resumes them, in the order in which they first waited.
class Scheduler {
public:
    // Routines that wait at once, in all the world. The bundled game has at most 395, in its walkthroughs.
    // One started past the bound runs its first step and is then dropped, with a warning.
    static constexpr std::size_t kMostRoutines = 10'000;

    explicit Scheduler(World& world);

    // Runs the routine up to its first wait.
    void start(Component& owner, Routine routine);
    void resumeDue() { resume(false); }
    void resumeAtEndOfFrame() { resume(true); }
    // Frees the routines of deactivated and destroyed objects without waiting for their turn.
    void dropStopped();
    // An object has stopped being active. Until the next one does, routines that went on need not look again.
    void noteDeactivation() { ++deactivations_; }
    // Lets go of the components that are about to be freed. Their routines stop when their turn comes.
    void forgetOwners(auto leaving) {
        for (auto* list : {&running_, &begun_}) {
            for (Running& running : *list) {
                if (running.owner && leaving(running.owner)) running.owner = nullptr;
            }
        }
    }

private:
    struct Running {
        Routine routine;
        Component* owner;         // null once freed
        unsigned activation = 0;  // of the owner's object, when the routine began
        Wait::Until until = Wait::Until::ScaledTime;
        // The count of deactivations when the owner's object was last found active.
        std::uint64_t activeAt = 0;
        double wakeTime = 0;
        std::uint64_t wakeFrame = 0;
    };

    bool stopped(Running& running) const;
    bool due(const Running& running, bool endOfFrame) const;
    void resume(bool endOfFrame);
    void advance(Running& running);

    World& world_;
    const Clock& clock_;
    std::vector<Running> running_;
    std::vector<Running> begun_;  // kept apart, so that running_ never grows under a resumed routine
    std::uint64_t deactivations_ = 0;
    bool endOfFrameDue_ = false;  // some routine has waited for the end of the frame since the last such pass
};

}  // namespace gloam
