#pragma once

#include "shell/popups/AnimatedPopup.h"

// The gift offered half way through a room. It offers nothing yet.
class PopupDropBox final : public AnimatedPopup {};
