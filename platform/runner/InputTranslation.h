#pragma once

union SDL_Event;

// Queues a mouse, touch, key or text event of the window as the game's input; ignores any other.
void InjectSdlInput(const SDL_Event& event);
