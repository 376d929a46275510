/*
 * Checks how routines hosted by components and free-standing tasks behave across frames: when they
 * resume, what ends them and where results and exceptions go. The small coroutines at the top are
 * the material. The tests start them in a TestWorld and advance its frames with Step, or let Await
 * drive a task to its end. Outcomes come back through captured locals and a shared counter, which
 * are read after the steps.
 */
#include <gmock/gmock.h>

#include "tests/support/TestWorld.h"

using testing::ElementsAre;

namespace {

// The raw pointer is held across the suspension, so the caller must keep the wait alive until the
// routine has resumed.
Routine AfterWait(const Wait* wait, Action then) {
    co_await wait;
    then();
}

Task<int> CountFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    co_return frames;
}

Task<int> Sum(int a, int b) {
    const int first = co_await CountFrames(a);
    co_return first + co_await CountFrames(b);
}

Task<> FailNextFrame(Action before) {
    co_await NextFrame{};
    if (before) before();
    throw std::runtime_error("broken");
}

Task<std::string> CatchFailure() {
    try {
        co_await FailNextFrame(nullptr);
    } catch (const std::exception& failure) {
        co_return failure.what();
    }
    co_return "";
}

Routine AwaitTask(Task<> task) { co_await task; }

// The counter is taken by value so that the coroutine frame owns one reference; the use count
// falls back to 1 only when that frame is freed.
Routine EndOwnHost(Component* host, bool destroy, std::shared_ptr<int> steps) {
    co_await NextFrame{};
    destroy ? Destroy(host->Object()) : host->Object().SetActive(false);
    // Still runs although the host has just ended, because the step in progress is finished. The
    // increment after the next wait must not happen.
    ++*steps;
    co_await NextFrame{};
    ++*steps;
}

}  // namespace

TEST(Routine, OneThatEndsItsOwnHostFinishesItsStepAndIsFreed) {
    for (const bool destroy : {false, true}) {
        TestWorld world;
        auto& host = world.Spawn<Component>();
        const auto steps = std::make_shared<int>(0);
        const RoutineHandle handle = host.StartRoutine(EndOwnHost(&host, destroy, steps));
        world.Step(3);
        EXPECT_EQ(*steps, 1);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(steps.use_count(), 1);
    }
}

TEST(Routine, ItsAwaiterGoesOnInTheFrameItEndsOrIsStopped) {
    for (const bool stop : {false, true}) {
        TestWorld world(0.25);
        auto& worker = world.Spawn<Component>();
        const WaitForSeconds second(1.0f);
        // One second at 0.25 s a frame ends in frame 4. Deactivating the host before the first
        // step releases the awaiter in frame 1.
        const RoutineHandle work = worker.StartRoutine(AfterWait(&second, [] {}));
        int releasedAt = -1;
        world.Spawn<Component>().StartRoutine(AfterWait(&work, [&] { releasedAt = world.FrameCount(); }));
        if (stop) worker.Object().SetActive(false);
        world.Step(8);
        EXPECT_EQ(releasedAt, stop ? 1 : 4);
    }
}

TEST(Routine, AWaitThatIsOverDoesNotSuspendAndARealtimeOneIgnoresTheTimeScale) {
    TestWorld world(0.25);
    auto& host = world.Spawn<Component>();
    Time::SetTimeScale(0.0f);
    const WaitUntil holds([] { return true; });
    const WaitWhile early([&] { return world.FrameCount() < 3; });
    const RoutineHandle neverStarted;
    const WaitForSecondsRealtime real(0.5f);
    const WaitForSeconds scaled(0.5f);
    // Each number is the frame in which the wait lets go. Real time passes even at time scale 0,
    // so 0.5 s at 0.25 s a frame gives 2.
    const std::pair<const Wait*, int> cases[] = {{&holds, 0}, {&neverStarted, 0}, {&real, 2}, {&early, 3}};
    int resumed = 0;
    for (const auto& [wait, frame] : cases) {
        host.StartRoutine(AfterWait(wait, [&, frame = frame] { resumed += world.FrameCount() == frame; }));
    }
    host.StartRoutine(AfterWait(&scaled, [] { ADD_FAILURE(); }));
    world.Step(8);
    EXPECT_EQ(resumed, 4);
}

TEST(Routine, DoesNotStartOnAnInactiveHost) {
    TestWorld world;
    auto& host = world.Spawn<Component>();
    host.Object().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(AfterWait(nullptr, [] { ADD_FAILURE(); })));
    world.Step(2);
    EXPECT_EQ(world.Logs().Warnings().size(), 1u);
}

TEST(Task, ResultsAndFailuresReachTheAwaiterWithoutLosingAFrame) {
    TestWorld world;
    EXPECT_EQ(world.Await(Sum(0, 0)), 0);
    EXPECT_EQ(world.Await(Sum(2, 3)), 5);
    // Sum(0, 0) takes no frame and Sum(2, 3) takes 2 + 3, so handing a result to the awaiter costs
    // none.
    EXPECT_EQ(world.FrameCount(), 5);
    EXPECT_EQ(world.Await(CatchFailure()), "broken");
    EXPECT_THAT(world.Logs().Errors(), ElementsAre());
}

TEST(Task, RunsOnWithoutAnAwaiterAndThenLogsItsFailure) {
    TestWorld world;
    auto& host = world.Spawn<Component>();
    int runs = 0;
    FailNextFrame([&] { ++runs; }).Forget();
    host.StartRoutine(AwaitTask(FailNextFrame([&] { ++runs; })));
    // The first task has no awaiter and the second loses its one here, yet both go on to their
    // throw.
    Destroy(host.Object());
    world.Step();
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("broken", "broken"));
}
