#pragma once

#include "shell/popups/AnimatedPopup.h"

// The offer of a room's premium stickers. It offers nothing yet.
class PopupPremium final : public AnimatedPopup {
public:
    PopupPremium& OnGet(Action) { return *this; }
    PopupPremium& OnSkip(Action) { return *this; }
};
