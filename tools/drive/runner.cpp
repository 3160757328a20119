/*
 * Carries out a parsed script statement by statement against the world. play picks the perform
 * overload for each command, and those with a block call play again. Game time passes only in
 * frame, whose count serves as the clock for the deadlines of `until` and `while`. Problems thrown
 * on the way become a Failure that names the statement.
 */
#include "drive/runner.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/base/text.h"
#include "engine/content/pack.h"
#include "engine/input/input.h"
#include "engine/world/property.h"
#include "engine/world/world.h"

namespace gloam::drive {

using namespace command;

void Runner::play(const Script& script) {
    for (const Statement& statement : script) {
        try {
            std::visit([this](const auto& each) { perform(each); }, statement.command);
        } catch (const Failure&) {
            throw;  // from within a block, and already placed
        } catch (const std::exception& problem) {
            throw Failure(fmt::format("{}: {}", statement.origin, problem.what()));
        }
        // The log's counts only tell that something was logged by now, so they are looked at after
        // each statement. Statements inside a block are looked at before the block's own, which
        // leaves the innermost origin in place.
        if (firstError.empty() && world_.log().errors() > 0) firstError = statement.origin;
        if (firstWarning.empty() && world_.log().warnings() > 0) firstWarning = statement.origin;
    }
}

void Runner::frame() {
    // frames_ stands still once the game has quit, so a loop that waits for a deadline must also
    // check for quitting, as insist does.
    if (world_.quitting()) return;
    world_.frame(1.0f / kFramesPerSecond);
    ++frames_;
    if (afterFrame) afterFrame(world_.drawList());
}

// ---- Setting up

void Runner::perform(const Resize& resize) {
    machine_.size = resize.size;
}

void Runner::perform(const Seed& seed) {
    world_.random().seed(seed.seed);
}

void Runner::perform(const Prefer& prefer) {
    world_.preferences().set(prefer.key, prefer.value);
}

void Runner::perform(const Enter& enter) {
    if (world_.quitting()) throw Problem("the game has quit");
    if (!world_.enterScene(enter.scene.value_or(world_.pack().startScene()))) {
        throw Problem("the scene was refused");
    }
    // Plays the scene's first frame, so that the next statement finds a scene that has already
    // run.
    frame();
}

void Runner::perform(const Set& set) {
    set.probe.write(world_, set.value);
}

void Runner::perform(const Call& call) {
    const BoundMethod bound(objectNamed(world_, call.object), call.method);
    // Checked before the call, so a method never receives an argument of a kind that it does not
    // accept.
    if (!bound.method->accepts(call.argument)) {
        throw Problem(fmt::format("{} cannot take {}", call.method, literal(call.argument)));
    }
    bound.method->call(*bound.target, call.argument);
}

// ---- The player's hands

bool Runner::isDown(int finger) const {
    // A touch that has ended may still be in the list, so its phase counts as well as its finger.
    return std::ranges::any_of(world_.input().touches(), [&](const Touch& touch) {
        return touch.finger == finger && touch.phase != Touch::Phase::Ended;
    });
}

// Takes two frames, one with the finger down and one after it has been lifted.
void Runner::perform(const Tap& tap) {
    perform(Press{tap.place, tap.finger});
    perform(Release{tap.finger});
}

void Runner::perform(const Press& press) {
    world_.input().fingerDown(press.finger, press.place.pixel(world_));
    frame();
}

void Runner::perform(const Move& move) {
    // Worked out even if the finger is up, so a place that cannot be reached is an error either
    // way.
    const Vec2 pixel = move.place.pixel(world_);
    if (isDown(move.finger)) world_.input().fingerMove(move.finger, pixel);
    frame();
}

void Runner::perform(const Release& release) {
    if (isDown(release.finger)) world_.input().fingerUp(release.finger);
    frame();
}

void Runner::perform(const Stroke& stroke) {
    world_.input().keyDown(stroke.key);
    frame();
    world_.input().keyUp(stroke.key);
    frame();
}

void Runner::perform(const Tilt& tilt) {
    world_.input().acceleration = tilt.acceleration;
}

// ---- Waiting and looping

void Runner::insist(std::int64_t deadline, const Condition::Outcome& outcome) const {
    // Quitting is looked at first, since no later frame could change the outcome.
    if (world_.quitting()) throw Problem(outcome.account + " (the game has quit)");
    if (frames_ >= deadline) throw Problem(outcome.account);
}

void Runner::perform(const Wait& wait) {
    for (int i = 0; i < wait.frames; ++i) frame();
}

// The condition is tested before the deadline, so success on the very last frame counts. A
// patience of 60 allows 60 frames and 61 tests. `expect` has a patience of 0: one failed test
// throws and no frame is played.
void Runner::perform(const Until& until) {
    const std::int64_t deadline = frames_ + until.patience;
    for (auto now = until.condition.test(world_); !now.holds; now = until.condition.test(world_)) {
        insist(deadline, now);
        frame();
    }
}

void Runner::perform(const While& loop) {
    const std::int64_t deadline = frames_ + loop.patience;
    auto now = loop.condition.test(world_);
    // A name that is wrong from the start is a mistake. One that goes away later ends the loop.
    if (!now.readable) throw Problem(now.account);
    for (; now.holds; now = loop.condition.test(world_)) {
        // The deadline is checked between passes, so a block that has begun is played to its end
        // even if it runs past it.
        insist(deadline, now);
        const std::int64_t before = frames_;
        play(loop.block);
        // A block that plays no frame is given one. Without it the frame count would never reach
        // the deadline and the loop could go on for ever.
        if (frames_ == before) frame();
    }
}

void Runner::perform(const Repeat& repeat) {
    for (int i = 0; i < repeat.times; ++i) play(repeat.block);
}

// ---- Looking

void Runner::perform(const Print& print) {
    // std::endl flushes, so the line is out before the next statement runs.
    out_ << oneLine(print.probe.read(world_).text) << std::endl;
}

void Runner::perform(const Screenshot& screenshot) {
    if (world_.clock().frameCount() == 0) throw Problem("nothing has been drawn yet");
    const auto png = world_.platform().photographer.png(world_.drawList(), Photographer::Channels::Rgb);
    if (!png) throw Problem("the picture cannot be drawn");
    // A folder that cannot be made is not reported here, because writing the file then fails and
    // throws.
    std::error_code ignored;
    std::filesystem::create_directories(screenshot.file.parent_path(), ignored);
    std::ofstream file(screenshot.file, std::ios::binary);
    // The flush brings a late write error, such as a full disk, into this test. The stream's
    // destructor would swallow it.
    if (!(file << *png << std::flush)) throw Problem("the file cannot be written");
}

}  // namespace gloam::drive
