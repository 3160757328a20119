/*
 * Routines are started on two Probes, A and B, and timed by counting frames until one of them
 * notes "done". A frame lasts a sixtieth of a second, so the expected counts are the waits in
 * seconds times 60. The small routines of the fixture are chained to show what passes from one to
 * the next, who stops them and when. An expected -1 means that the routine was dropped or still
 * waits after two seconds.
 */
#include "probe.h"

namespace gloam {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Routines : public ProbeTest {
protected:
    void SetUp() override {
        load("[{name: A, components: {Probe: {}}}, {name: B, components: {Probe: {}}}]");
        a = probe("A");
        b = probe("B");
        // Loading has already logged the steps of both Probes; they must not count as results.
        infos.clear();
    }

    // How many frames pass before something notes "done"; -1 if nothing does within two seconds.
    int framesUntilDone() {
        // Looks before the first frame, so something noted within start() counts as 0. Each look
        // also throws away all other lines gathered so far.
        for (int count = 0; count < 120; ++count, frames()) {
            if (!noted({"done"}).empty()) return count;
        }
        return -1;
    }

    // Takes both by value, so the outer routine owns them, and the second does not begin until the
    // first has ended.
    Routine inTurn(Routine first, Routine second) {
        co_await first;
        co_await second;
    }
    // The action is kept as a parameter of the routine, so a temporary lambda can be passed.
    Routine doing(std::function<void()> action) {
        action();
        co_return;
    }
    Routine done() {
        return doing([this] { a->note("done"); });
    }
    Routine awaitNumber(float interval) {
        co_await until([this] { return a->peer->number > 0; }, every(interval));
        a->note("done");
    }

    Routine waitForever() {
        // Counted before the wait, so it shows that the first step ran even if the routine is then
        // dropped.
        ++begun;
        co_await until([] { return false; }, every(1));
    }

    Ref<Probe> a;
    Ref<Probe> b;
    std::size_t begun = 0;
};

TEST_F(Routines, AWaitLastsItsTimeAndAtLeastAFrame) {
    // Zero, negative and NaN lengths all come out as one frame; 0.1 seconds is 6 frames.
    const std::pair<float, int> cases[] = {{0, 1}, {-1, 1}, {std::nanf(""), 1}, {0.1f, 6}, {1, 60}};
    for (const auto& [length, expected] : cases) {
        a->start(a->after(seconds(length), "done"));
        EXPECT_EQ(framesUntilDone(), expected) << length;
    }

    world().clock().setScale(0);
    // Time stands still, so this one waits on through the next two checks. At half speed its 0.1
    // seconds take 12 frames, which is the last count below.
    a->start(a->after(seconds(0.1f), "done"));
    a->start(a->after(realSeconds(0.5f), "done"));
    EXPECT_EQ(framesUntilDone(), 30);
    a->start(a->after(nextFrame(), "done"));
    EXPECT_EQ(framesUntilDone(), 1);
    world().clock().setScale(0.5f);
    EXPECT_EQ(framesUntilDone(), 12);
}

TEST_F(Routines, TheFirstStepRunsWithinTheCallThatStartsItEvenInAGuiPass) {
    a->on["gui"] = [&] {
        // The step may come more than once in a frame, and the routine is to be started just once.
        if (a->number++ > 0) return;
        a->start(doing([&] { a->note("begun"); }));
        a->note("started");
    };
    frames();
    EXPECT_THAT(noted({"begun", "started"}), ElementsAre("A begun", "A started"));
}

TEST_F(Routines, OneStartedInAFrameStepDoesNotResumeInThatFrame) {
    a->on["frame"] = [&] {
        if (a->number++ == 0) a->start(a->after(seconds(0), "done"));
    };
    // The first frame starts it and the second resumes it, even with a wait of zero.
    EXPECT_EQ(framesUntilDone(), 2);
}

TEST_F(Routines, TheEndOfTheFrameMayBeAwaitedAfterAnotherWaitOrAgain) {
    // Both end in one frame, as the end of that frame is still to come when the first wait is
    // over. Two ends in a row, as below, need two frames.
    a->start(inTurn(a->after(nextFrame(), "one"), a->after(endOfFrame(), "two")));
    frames();
    EXPECT_THAT(noted({"one", "two"}), ElementsAre("A one", "A two"));

    a->start(inTurn(a->after(endOfFrame(), "one"), a->after(endOfFrame(), "two")));
    frames();
    EXPECT_THAT(noted({"one", "two"}), ElementsAre("A one"));
    frames();
    EXPECT_THAT(noted({"one", "two"}), ElementsAre("A two"));
}

TEST_F(Routines, AConditionIsTestedAtOnceAndThenAtItsInterval) {
    a->peer = b;
    a->start(awaitNumber(0.5f));
    // The condition was false at the start and at frame 30. Frame 40 falls between two tests, so
    // the next comes at 60, another 20 frames on.
    frames(40);
    b->number = 1;
    EXPECT_EQ(framesUntilDone(), 20);
    a->start(awaitNumber(0.5f));
    EXPECT_EQ(framesUntilDone(), 0);
}

TEST_F(Routines, AnAwaitedRoutineRunsAsPartOfItsCaller) {
    a->start(inTurn(inTurn(a->after(seconds(0.1f), "one"), a->after(seconds(0.1f), "two")), done()));
    // Two waits of 6 frames each: passing from one routine to the next costs no frame.
    EXPECT_EQ(framesUntilDone(), 12);
}

TEST_F(Routines, DisablingLetsThemRunAndDeactivatingStopsThemForGood) {
    a->start(a->after(seconds(0.1f), "done"));
    a->setEnabled(false);
    EXPECT_EQ(framesUntilDone(), 6);

    a->start(a->after(seconds(0.1f), "done"));
    a->object().setActive(false);
    // Switching the object on again must not bring the routine back.
    a->object().setActive(true);
    EXPECT_EQ(framesUntilDone(), -1);
}

TEST_F(Routines, OneThatEndsItsOwnObjectRunsOnToItsNextWait) {
    a->on["one"] = [&] { a->object().setActive(false); };
    b->on["one"] = [&] { b->object().destroy(); };
    for (const Ref<Probe>& each : {a, b}) {
        // Captured by value, because the list that the loop runs over is gone before the routine
        // resumes. "two" follows without a wait and still runs, while "three" lies behind one and
        // does not.
        Routine rest = inTurn(doing([each] { each->note("two"); }), each->after(nextFrame(), "three"));
        each->start(inTurn(each->after(nextFrame(), "one"), std::move(rest)));
    }
    frames(3);
    EXPECT_THAT(noted({"two", "three"}), ElementsAre("A two", "B two"));
}

TEST_F(Routines, TheyBelongToWhoeverStartsThemButNeverOutliveTheirOwnComponent) {
    // A starts a routine of B's, so it is A's object that must stay active.
    a->start(b->after(seconds(0.1f), "done"));
    b->object().setActive(false);
    EXPECT_EQ(framesUntilDone(), 6);

    a->start(b->after(seconds(0.1f), "done"));
    // Here the outer routine does not belong to B, but it waits for one that does. With B
    // destroyed it must not go on to done() either.
    a->start(inTurn(b->after(seconds(0.1f), "done"), done()));
    b->object().destroy();
    EXPECT_EQ(framesUntilDone(), -1);
}

TEST_F(Routines, ThoseOfAComponentRemovedOnItsOwnStopWithIt) {
    a->start(a->after(seconds(0.1f), "done"));
    // Together the three cover both ties: A as the one that starts a routine, and A as the
    // component it runs on.
    a->start(b->after(seconds(0.1f), "done"));
    b->start(a->after(seconds(0.1f), "done"));
    a->remove();
    EXPECT_EQ(framesUntilDone(), -1);
}

TEST_F(Routines, OneStartedOnAnInactiveObjectStopsAtItsFirstWait) {
    b->object().setActive(false);
    b->start(b->after(nextFrame(), "done"));
    EXPECT_EQ(framesUntilDone(), -1);
}

TEST_F(Routines, OneMayStartManyOthers) {
    a->on["one"] = [&] {
        // All are started while the scheduler resumes the one that starts them. Their next frame
        // is the one after, so the first look finds nothing.
        for (int i = 0; i < 100; ++i) b->start(b->after(nextFrame(), "two"));
    };
    a->start(a->after(nextFrame(), "one"));
    frames();
    EXPECT_THAT(noted({"two"}), IsEmpty());
    frames();
    EXPECT_EQ(noted({"two"}).size(), 100);
}

// Content can start routines without end, each waiting for what never comes: past the world's most, each
// runs its first step and is then dropped.
TEST_F(Routines, ThoseThatWaitAreBoundedInAllTheWorld) {
    for (std::size_t i = 0; i < Scheduler::kMostRoutines + 10; ++i) b->start(waitForever());
    EXPECT_EQ(begun, Scheduler::kMostRoutines + 10);
    // Ten routines are dropped, but there is a single warning.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("drops a routine at its first wait")));
    a->start(a->after(nextFrame(), "done"));
    EXPECT_EQ(framesUntilDone(), -1);

    // Those of an object that has gone make room once their turn comes.
    b->object().setActive(false);
    // Each tests its condition every 60 frames, so 61 gives all of them a turn at which they are
    // found to be orphaned.
    frames(61);
    a->start(a->after(nextFrame(), "done"));
    EXPECT_EQ(framesUntilDone(), 1);
}

TEST_F(Routines, AFailureEndsItsOwnChainOnly) {
    a->on["one"] = [] { throw std::runtime_error("oh dear"); };
    // If the chain went on after the exception, done() would give a count of 1 and not 6.
    a->start(inTurn(a->after(nextFrame(), "one"), done()));
    a->peer = b;
    a->start(awaitNumber(0));
    // The condition has passed its first test with a peer; the next one finds none and fails
    // inside the wait, which gives the second error.
    a->peer = {};
    a->start(a->after(seconds(0.1f), "done"));
    EXPECT_EQ(framesUntilDone(), 6);
    EXPECT_THAT(takeErrors(), ElementsAre("Test: A:Probe: oh dear", HasSubstr("Probe")));
}

TEST_F(Routines, RepeatedCallsGoOnUntilTheyAreStopped) {
    // The first call comes after 0.5 seconds, or 30 frames, and each further one 0.1 seconds, or 6
    // frames, later.
    a->repeat(0.5f, 0.1f, [&] { a->note("done"); });
    EXPECT_EQ(framesUntilDone(), 30);
    EXPECT_EQ(framesUntilDone(), 6);
    a->stopRepeating();
    a->repeat(1, 0, [&] {
        a->note("done");
        // Stops the repetition from within its own call. With an interval of 0 another call would
        // otherwise follow in the frames right after.
        a->stopRepeating();
    });
    EXPECT_EQ(framesUntilDone(), 60);
    EXPECT_EQ(framesUntilDone(), -1);
}

}  // namespace
}  // namespace gloam
