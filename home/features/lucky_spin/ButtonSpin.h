#pragma once

#include "platform/ui.h"

class Noti;

namespace HomeFeatures::LuckySpin {

// The home screen's button for the lucky spin: locked before its level, with a badge while a spin is waiting.
class ButtonSpin final : public Component {
public:
    // Set by the scene builder.
    Noti* noti = nullptr;
    SceneObject* lockObj = nullptr;
    Button* button = nullptr;

    void Init();
    void UpdateUI();
    void OnClick();
};

}  // namespace HomeFeatures::LuckySpin
