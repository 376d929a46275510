#pragma once

#include <string>

#include "platform/render.h"

// Writes what a player would see now to a PNG file, to look at while working on a screen.
inline void SaveScreen(const std::string& path) { ScreenCapture::Read().SavePng(path); }
