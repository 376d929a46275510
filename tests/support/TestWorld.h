#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/datetime.h"
#include "platform/engine.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

// A headless engine stepped frame by frame, with a temporary data folder and a captured log. One exists at a time.
class TestWorld {
public:
    static constexpr double DefaultDelta = 1.0 / 60.0;

    explicit TestWorld(double delta = DefaultDelta);
    // An empty data folder and a missing delta get the usual ones.
    explicit TestWorld(EngineOptions options);

    // A new root object with a T on it. The set-up runs before T's hooks, as a scene builder's would.
    template <class T>
    T& Spawn(std::string name = "Object", const std::function<void(T&)>& setUp = {}) {
        const BuildScope scope;
        T& component = SceneObject::Create(std::move(name)).AddComponent<T>();
        if (setUp) setUp(component);
        return component;
    }

    void Step(int frames = 1);
    // One frame of another length.
    void StepBy(double delta);
    void StepSeconds(double seconds);
    // Steps until the condition holds; false when it still does not after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1200);
    int FrameCount() const { return Time::FrameCount(); }

    // Starts the task, steps until it ends and gives its result.
    template <class T>
    T Await(Task<T> task, int maxFrames = 1200) {
        task.Forget();
        StepUntil([&] { return task.IsDone(); }, maxFrames);
        return task.Result();
    }

    // The device's calendar clock. Once set it advances with the frames; a restart puts the real one back.
    void SetDeviceClock(DateTime now) { DeviceClock::Set(now); }

    // The quit notice, then the end of every object.
    void Quit();
    // Ends this run without a quit notice and begins a new one on the same data folder.
    void Restart();
    // The same, with the store removed first: a new player, whatever the last run earned and saved.
    void RestartAsNewPlayer();

    const std::string& DataFolder() const { return options.dataFolder; }
    CapturedLog& Logs() { return log; }

private:
    CapturedLog log;
    TempFolder folder;
    EngineOptions options;
    std::optional<Engine> engine;
};
