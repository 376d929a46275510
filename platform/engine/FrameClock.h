#pragma once

#include <chrono>
#include <optional>

// The state behind Time. Only the engine moves it.
struct FrameClock {
    // Begins a frame of the given length, or else of the length measured since the last one.
    void Advance(std::optional<double> fixedDelta);
    double Realtime() const;

    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    bool isStepped = true;
    double frameRealtime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double delta = 0.0;
    double unscaledDelta = 0.0;
    float timeScale = 1.0f;
    int frameCount = 0;
};
