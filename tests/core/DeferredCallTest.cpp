/*
 * Runs deferred calls inside a simulated game loop and checks the frame in which each lands, what
 * stops it, and which requests start nothing. Every test builds its own TestWorld, spawns a
 * component as host where one is needed, and steps the world by frames or seconds. Simulated time
 * turns a delay into an exact frame count. A returned handle that converts to false stands for a
 * call that was not started.
 */
#include <gmock/gmock.h>

#include "core/DeferredCallExtensions.h"
#include "core/Scheduler.h"
#include "core/WaitFor.h"
#include "tests/support/TestWorld.h"

using namespace DeferredCallExtensions;
using testing::ElementsAre;

TEST(DeferredCall, RunsAfterItsWaitAndOnlyEndOfFrameRunsInTheCallingFrame) {
    struct Case {
        const char* name;
        std::function<void(Component*, Action)> defer;
        int framesUntilRun;
    };
    const auto after = [](float delay) { return [delay](Component* host, Action run) { Invoke(host, delay, run); }; };
    // A frame lasts 1/60 s here, and a wait ends in the first frame that reaches its length: 0.04
    // s is 2.4 frames, so the action runs after 3, and 0.5 s takes 30.
    const Case cases[] = {
        {"no delay", after(0.0f), 1},
        {"less than a frame", after(0.01f), 1},
        {"between frames", after(0.04f), 3},
        {"half a second", after(0.5f), 30},
        {"next frame", InvokeNextFrame, 1},
        {"three frames", [](Component* host, Action run) { InvokeAfterFrames(host, 3, run); }, 3},
        {"end of frame", InvokeEndOfFrame, 0},
        {"scheduled", [](Component*, Action run) { Scheduler::DoTask(0.1f, run); }, 6},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto& host = world.Spawn<Component>();
        constexpr int CallingFrame = 7;
        // Stays -1 if the action never runs, which gives -1 - 7 = -8 and matches no case.
        int ranAt = -1;
        // Asked before the routines of that frame resume, where a too eager wait would show.
        FrameLoop::Add(FramePhase::UiEvents, [&] {
            if (world.FrameCount() == CallingFrame) c.defer(&host, [&] { ranAt = world.FrameCount(); });
        });
        world.Step(60);
        EXPECT_EQ(ranAt - CallingFrame, c.framesUntilRun) << c.name;
    }
}

TEST(DeferredCall, NeverRunsOnceCancelledOrItsHostHasGone) {
    using Interrupt = void (*)(Component&, const RoutineHandle&);
    const Interrupt interrupts[] = {
        [](Component& host, const RoutineHandle& call) { Cancel(&host, call); },
        [](Component& host, const RoutineHandle&) { Destroy(host.Object()); },
        [](Component& host, const RoutineHandle&) {
            // The host is active again long before the call is due, so having been switched off
            // for a moment must be enough to end it.
            host.Object().SetActive(false);
            host.Object().SetActive(true);
        },
    };
    for (const Interrupt interrupt : interrupts) {
        TestWorld world;
        auto& host = world.Spawn<Component>();
        const RoutineHandle call = Invoke(&host, 0.1f, [] { ADD_FAILURE(); });
        // One frame passes first, so the interrupt meets a call that is already waiting out its 6
        // frames.
        world.Step();
        interrupt(host, call);
        world.StepSeconds(1.0);
    }
}

TEST(DeferredCall, StartsNothingWithoutAnActionAHostOrFrames) {
    TestWorld world;
    auto& host = world.Spawn<Component>();
    const Action fail = [] { ADD_FAILURE(); };
    EXPECT_FALSE(Invoke(&host, 0.0f, nullptr));
    EXPECT_FALSE(Invoke(nullptr, 0.0f, fail));
    EXPECT_FALSE(InvokeAfterFrames(&host, 0, fail));
    EXPECT_FALSE(InvokeAfterFrames(&host, -2, fail));
    world.Step(3);
}

TEST(DeferredCall, AFailureIsLoggedAndTheNextCallStillRuns) {
    TestWorld world;
    auto& host = world.Spawn<Component>();
    bool ran = false;
    InvokeNextFrame(&host, [] { throw std::runtime_error("broken"); });
    InvokeNextFrame(&host, [&] { ran = true; });
    world.Step();
    EXPECT_TRUE(ran);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("broken"));
}

TEST(WaitFor, CachesEachLengthAndGivesOneFrameBelowTheDelta) {
    TestWorld world;
    world.Step();
    EXPECT_EQ(WaitFor::Seconds(0.01f), nullptr);
    EXPECT_NE(WaitFor::Seconds(0.5f), nullptr);
    EXPECT_EQ(WaitFor::Seconds(0.5f), WaitFor::Seconds(0.5f));
    EXPECT_NE(WaitFor::Seconds(0.5f), WaitFor::Seconds(0.25f));
}

TEST(Scheduler, MakesItsHostOnlyForATaskAndOutlivesSceneLoads) {
    TestWorld world;
    Scheduler::CancelAllTasks();
    EXPECT_FALSE(Scheduler::DoTask(1.0f, nullptr));
    // Neither cancelling nor a refused task may have made the host object.
    EXPECT_EQ(SceneObject::Find("Scheduler"), nullptr);

    int runs = 0;
    Scheduler::DoTask(0.2f, [&] { ++runs; });
    // Cancelled before its frame comes; had it run, the sum would be 11.
    Scheduler::CancelTask(Scheduler::DoTaskNextFrame([&] { runs += 10; }));
    Scenes::Register(1, [] {});
    Scenes::LoadSceneAsync(1);
    world.StepSeconds(0.5);
    EXPECT_EQ(runs, 1);
}
