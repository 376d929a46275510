#pragma once

#include "platform/engine.h"

class StickerScrollView;

// One stage's list: a drawer that fills the tray, with its tab behind the top edge and its options hidden.
Prefab<StickerScrollView> TrayListTemplate();
