#pragma once

#include "shell/popups/AnimatedPopup.h"

// The player's settings. It holds none yet.
class PopupSettings final : public AnimatedPopup {};
