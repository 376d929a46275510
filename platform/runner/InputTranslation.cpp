/*
 * Translates SDL's window events into calls on InputInjection. InjectSdlInput picks the path by
 * event type, and mouse and finger positions pass through the current RenderBackend's
 * window-to-screen conversion. Mouse events that SDL makes up from touches are dropped, because
 * the same touch also arrives as a finger event and would count twice.
 */
#include "platform/runner/InputTranslation.h"

#include "platform/input/InputInjection.h"
#include "platform/render/backend/RenderBackend.h"

namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
    // Relies on F1 to F12 being consecutive in both enums: SDLK_F3 is SDLK_F1 + 2 and gives the
    // KeyCode two after F1.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        // None makes InjectKey drop the key; typed characters arrive separately as SDL_TEXTINPUT.
        default: return KeyCode::None;
    }
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        // Side buttons end here, and InjectButton then ignores the event without even moving the
        // mouse.
        default: return std::nullopt;
    }
}

void MoveMouse(int x, int y) { InputInjection::MoveMouse(RenderBackend::Current().WindowToScreen(x, y)); }

void InjectButton(const SDL_MouseButtonEvent& event) {
    const auto button = ToMouseButton(event.button);
    if (!button || event.which == SDL_TOUCH_MOUSEID) return;
    // The pointer moves first, so that the press or release happens at the event's own position
    // even when no motion came before it.
    MoveMouse(event.x, event.y);
    (event.state == SDL_PRESSED ? InputInjection::PressMouse : InputInjection::ReleaseMouse)(*button);
}

void InjectKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = ToKeyCode(event.keysym.sym);
    if (key != KeyCode::None) (event.state == SDL_PRESSED ? InputInjection::PressKey : InputInjection::ReleaseKey)(key);
}

void InjectFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger id has 64 bits and is narrowed here; the same cast for down, motion and up
    // keeps a finger's events under one number.
    const int finger = static_cast<int>(event.fingerId);
    if (event.type == SDL_FINGERUP) return InputInjection::EndTouch(finger);
    const RenderBackend& backend = RenderBackend::Current();
    // SDL gives finger positions as fractions of the window, so they are scaled to its size first:
    // x = 0.5 in a window 800 wide becomes 400.
    int width = 0, height = 0;
    SDL_GetWindowSize(backend.GetDevice().Window(), &width, &height);
    const Vector2 point = backend.WindowToScreen(static_cast<int>(event.x * width), static_cast<int>(event.y * height));
    (event.type == SDL_FINGERDOWN ? InputInjection::BeginTouch : InputInjection::MoveTouch)(finger, point);
}

}  // namespace

void InjectSdlInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return InjectButton(event.button);
        // preciseY keeps the fractions of a notch that smooth wheels report and the integer y
        // loses.
        case SDL_MOUSEWHEEL: return InputInjection::ScrollWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return InjectFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return InjectKey(event.key);
        case SDL_TEXTINPUT: return InputInjection::TypeText(event.text.text);
    }
}
