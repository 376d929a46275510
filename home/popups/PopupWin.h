#pragma once

#include "shell/popups/AnimatedPopup.h"

// The end of a won level. It shows nothing yet.
class PopupWin final : public AnimatedPopup {};
