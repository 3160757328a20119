#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "drive/script.h"
#include "engine/platform/recording_platform.h"

namespace gloam::drive {

// The game did not do what a script says. The message gives the file, the line and what was found.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays scripts against a world, at 60 simulated frames a second.
class Runner {
public:
    // `machine` is the world's platform, and `out` takes what `print` writes.
    Runner(World& world, RecordingPlatform& machine, std::ostream& out)
        : world_(world), machine_(machine), out_(out) {}

    // Stops at the first Failure, and throws it.
    void play(const Script& script);

    std::function<void(const DrawList&)> afterFrame;
    // The origins of the statements during which the game first logged an error and a warning.
    std::string firstError;
    std::string firstWarning;

private:
    void perform(const command::Resize& resize);
    void perform(const command::Seed& seed);
    void perform(const command::Prefer& prefer);
    void perform(const command::Enter& enter);
    void perform(const command::Wait& wait);
    void perform(const command::Tap& tap);
    void perform(const command::Press& press);
    void perform(const command::Move& move);
    void perform(const command::Release& release);
    void perform(const command::Stroke& stroke);
    void perform(const command::Tilt& tilt);
    void perform(const command::Until& until);
    void perform(const command::While& loop);
    void perform(const command::Repeat& repeat);
    void perform(const command::Print& print);
    void perform(const command::Screenshot& screenshot);
    void perform(const command::Set& set);
    void perform(const command::Call& call);

    // Does nothing once the game has quit.
    void frame();
    bool isDown(int finger) const;
    // Throws if a wait that ends at frame `deadline` is over.
    void insist(std::int64_t deadline, const Condition::Outcome& outcome) const;

    World& world_;
    RecordingPlatform& machine_;
    std::ostream& out_;
    std::int64_t frames_ = 0;
};

}  // namespace gloam::drive
