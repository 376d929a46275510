#pragma once

#include "shell/popups/AnimatedPopup.h"

// The one-time free ticket. It gives nothing yet.
class PopupTicket final : public AnimatedPopup {};
