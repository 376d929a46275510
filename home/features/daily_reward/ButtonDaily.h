#pragma once

#include "platform/engine.h"

class Noti;

namespace HomeFeatures::DailyReward {

// The home screen's button of the daily popup. Its badge counts what both tabs offer.
class ButtonDaily final : public Component {
public:
    // Set by the scene builder.
    Noti* noti = nullptr;

    void Init();
    void UpdateUI();
    void OnClick();
};

}  // namespace HomeFeatures::DailyReward
