#pragma once

#include "engine/engine.h"

namespace gloam {

// The unit of all timelines, in scaled seconds.
inline constexpr double TimelineTick = 0.5;

// When a timeline's record applies, in ticks.
struct TickSpan {
    int StartTime = 0;
    int EndTime = 0;  // the first tick that is no longer part of it
    GLOAM_FIELDS(StartTime, EndTime)
};

// Plays a list of timed records on its own object, on a clock that runs from its first start. It never
// ends: after the last record it keeps to the last targets. Disabling it does not stop the clock.
class CutSceneTimeline : public Component {
public:
    int Timer = 0;  // in ticks
    GLOAM_FIELDS(Timer)

    void onStart() override { startTime = clock().now(); }

protected:
    void tick() { Timer = truncated((clock().now() - startTime) / TimelineTick); }

    // Ticks, and calls `apply` for every record that is running, so that the last of them wins.
    void play(const auto& records, auto apply) {
        tick();
        for (const auto& record : records) {
            if (record.StartTime <= Timer && Timer < record.EndTime) apply(record);
            if (record.EndTime == Timer) once = true;
        }
    }

    // Whether what a record does only at its beginning is due. The end of a record re-arms it in every frame
    // of that tick, so a record that follows without a gap begins over and over for half a second.
    bool begins() { return std::exchange(once, false); }

    bool once = true;  // armed

private:
    double startTime = 0;
};

}  // namespace gloam
