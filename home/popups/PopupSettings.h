#pragma once

#include "shell/popups/AnimatedPopup.h"

// The player's settings. It holds none yet, so neither screen shows a button for it.
class PopupSettings final : public AnimatedPopup {};
