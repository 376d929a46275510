#pragma once

#include "shell/popups/AnimatedPopup.h"

// The offer to go on after running out of time. It offers nothing yet.
class PopupRevive final : public AnimatedPopup {};
