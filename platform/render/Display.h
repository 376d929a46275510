#pragma once

enum class DisplayKind {
    Window,
    Offscreen,  // GL without a window; the software renderer where there is no GL
    Software,   // the same pixels on every machine
};

// Where the game is drawn. Left alone it is off screen, and a frame is drawn only when it is read back.
namespace Display {
// Switches at once. Throws std::runtime_error when that kind is not to be had.
void Open(DisplayKind kind);
// From now on every frame is drawn to the end, and shown if there is a window.
void DrawEveryFrame();
}  // namespace Display
