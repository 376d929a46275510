#pragma once

#include "shell/popups/AnimatedPopup.h"

// A popup with the usual sounds of opening and closing.
class ChimingPopup : public AnimatedPopup {
public:
    void Open() override;
    void Close() override;
};
