#pragma once

#include "platform/engine.h"

namespace HomeFeatures::LuckySpin {

// The home screen's button for the lucky spin. It shows and does nothing yet.
class ButtonSpin final : public Component {
public:
    void Init() {}
};

}  // namespace HomeFeatures::LuckySpin
