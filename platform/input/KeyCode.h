#pragma once

// The keys the game and its text fields listen to. Printable characters arrive as typed text instead.
enum class KeyCode {
    None,
    Backspace,
    Delete,
    Return,
    Escape,
    LeftArrow,
    RightArrow,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};
