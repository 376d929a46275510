#pragma once

#include "platform/engine.h"

class StickerOption;

// The height over which an option answers to a press.
inline constexpr float TrayOptionHeight = 316.0f;

Prefab<StickerOption> TrayOptionTemplate();
