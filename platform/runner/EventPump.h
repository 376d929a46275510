#pragma once

#include <chrono>
#include <vector>

#include "platform/render/backend/Sdl.h"

// Turns SDL's events into the game's input and life-cycle notices at the start of every frame. While it exists,
// SIGINT, SIGTERM and SIGHUP ask the application to quit.
class EventPump {
public:
    EventPump();

    // Sleeps until `deadline`, reading SDL's events as they come, for the next frame. A key must be read at once: a
    // tool that types a character missing from the keyboard layout maps a spare key to it for that keystroke alone.
    void CollectUntil(std::chrono::steady_clock::time_point deadline);

private:
    // Reads what has come, for the next frame.
    void Collect();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool value);

    SdlSubsystem events;
    std::vector<SDL_Event> collected;
    bool paused = false;
};
