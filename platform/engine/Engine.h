#pragma once

#include <optional>

#include "platform/engine/EngineOptions.h"

// One run of the application; one exists at a time. Its end destroys every object and all RunState.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    // Runs one frame, of the given length or else of the run's own.
    void Step(std::optional<double> delta = std::nullopt);
    // Sends the quit notice to every active component, then destroys every object.
    void Quit();

private:
    void RunFixedSteps();

    double fixedTime = 0.0;
};
