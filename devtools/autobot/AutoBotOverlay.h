#pragma once

#include <string>

#include "platform/ui.h"

// What the automatic player shows: a trigger button and the control panel that it opens.
class AutoBotOverlay final : public Component {
public:
    static constexpr Color Green{0.2f, 0.7f, 0.3f};
    static constexpr const char* StartCaption = "Start Auto-Play (F3)";

    // Set by the scene builder.
    Ref<SceneObject> botPanel;
    Ref<Button> triggerButton;
    Ref<Label> statusText;
    Ref<Button> autoPlayButton;
    Ref<Button> nextButton;
    Ref<Slider> speedSlider;
    Ref<Toggle> autoToggle;

    void TogglePanel();
    void ShowStatus(const std::string& message);
    // Makes the auto-play button offer the opposite.
    void ShowAutoPlaying(bool isAutoPlaying);
};
