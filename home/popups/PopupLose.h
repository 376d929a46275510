#pragma once

#include "shell/popups/AnimatedPopup.h"

// The end of a lost level. It shows nothing yet.
class PopupLose final : public AnimatedPopup {};
