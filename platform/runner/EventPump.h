#pragma once

#include "platform/render/backend/Sdl.h"

// Turns SDL's events into the game's input and life-cycle notices at the start of every frame. While it exists,
// SIGINT, SIGTERM and SIGHUP ask the application to quit.
class EventPump {
public:
    EventPump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool value);

    SdlSubsystem events;
    bool paused = false;
};
