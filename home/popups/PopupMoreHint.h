#pragma once

#include "shell/popups/AnimatedPopup.h"

// The offer of more hints. It offers nothing yet.
class PopupMoreHint final : public AnimatedPopup {};
