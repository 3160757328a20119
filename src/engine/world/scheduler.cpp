#include "engine/world/scheduler.h"

#include <fmt/core.h>

#include <iterator>

#include "engine/world/world.h"

namespace gloam {

Scheduler::Scheduler(World& world) : world_(world), clock_(world.clock()) {
    running_.reserve(512);
    begun_.reserve(64);
}

void Scheduler::start(Component& owner, Routine routine) {
    Running running{.routine = std::move(routine),
                    .owner = &owner,
                    .activation = owner.object().activation(),
                    .activeAt = deactivations_ - 1};  // so that the first look at the object is not skipped
    // A routine of the owner's own stops with the owner anyway, and need not look up its subject each turn.
    AnyRef& subject = running.routine.handle_.promise().subject;
    if (subject.is(owner)) subject = {};
    advance(running);
    if (!running.routine.handle_) return;
    // Content can start routines without end, say from a clip's events, each waiting for what never comes.
    // The first step has run; the wait is dropped.
    if (running_.size() + begun_.size() >= kMostRoutines) {
        return owner.warn(
            fmt::format("drops a routine at its first wait: the world holds {} routines that "
                        "wait, its most",
                        kMostRoutines));
    }
    begun_.push_back(std::move(running));
}

void Scheduler::dropStopped() {
    const auto isStopped = [this](Running& running) { return stopped(running); };
    std::erase_if(running_, isStopped);
    std::erase_if(begun_, isStopped);
}

bool Scheduler::stopped(Running& running) const {
    if (!running.owner) return true;
    if (running.activeAt != deactivations_) {
        const Object& object = running.owner->object();
        if (!object.active() || object.activation() != running.activation) return true;
        running.activeAt = deactivations_;
    }
    for (auto link = running.routine.handle_.promise().innermost; link; link = link.promise().caller) {
        if (link.promise().subject.lost()) return true;
    }
    return false;
}

inline bool Scheduler::due(const Running& running, bool endOfFrame) const {
    if (running.until == Wait::Until::EndOfFrame) return endOfFrame;
    if (endOfFrame || clock_.frameCount() < running.wakeFrame) return false;
    return running.until == Wait::Until::RealTime ? clock_.reachedInRealTime(running.wakeTime)
                                                  : clock_.reached(running.wakeTime);
}

void Scheduler::resume(bool endOfFrame) {
    if (endOfFrame && !endOfFrameDue_) return;  // the pass would find nothing due
    if (endOfFrame) endOfFrameDue_ = false;
    std::ranges::move(begun_, std::back_inserter(running_));
    begun_.clear();

    bool anyEnded = false;
    for (Running& running : running_) {
        if (!due(running, endOfFrame)) continue;
        if (stopped(running)) {
            running.routine = {};
        } else {
            advance(running);
        }
        anyEnded = anyEnded || !running.routine.handle_;
    }
    if (anyEnded) std::erase_if(running_, [](const Running& running) { return !running.routine.handle_; });
}

// Runs to the next wait and notes when that is over. A routine that ends or fails is released.
void Scheduler::advance(Running& running) {
    Routine::promise_type& state = running.routine.handle_.promise();
    const bool sound = world_.guard(*running.owner, [&] {
        if (state.wait.check && !state.wait.check->holds()) return;
        state.innermost.resume();
        running.routine.rethrowFailure();
    });
    if (!sound || running.routine.handle_.done()) {
        running.routine = {};
        return;
    }
    running.until = state.wait.until;
    if (running.until == Wait::Until::EndOfFrame) endOfFrameDue_ = true;
    running.wakeFrame = clock_.frameCount() + 1;
    running.wakeTime = running.until == Wait::Until::RealTime ? clock_.realNow() : clock_.now();
    if (state.wait.seconds > 0) running.wakeTime += state.wait.seconds;
}

}  // namespace gloam
