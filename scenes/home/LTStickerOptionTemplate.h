#pragma once

#include "platform/engine.h"

class LTStickerOption;

// A map sticker's picture over its outline, as a light body that falls slowly.
Prefab<LTStickerOption> LTStickerOptionTemplate();
