#pragma once

#include "shell/popups/ChimingPopup.h"

class LayoutGroup;
class SettingToggle;

// The sound, music and vibration switches and, where the consent rules apply, the way back to the privacy options.
class PopupSettings final : public ChimingPopup {
public:
    // Set by the scene builder.
    RectTransform* boxTransform = nullptr;
    Vector2 boxHeight;  // x without the privacy row, y with it
    SettingToggle* soundToggle = nullptr;
    SettingToggle* musicToggle = nullptr;
    SettingToggle* vibrationToggle = nullptr;
    SceneObject* privacyObj = nullptr;
    LayoutGroup* vertical = nullptr;    // the box's column
    LayoutGroup* horizontal = nullptr;  // the row of the privacy button

    void Open() override;
    void OnClickClose();
    void OnClickSound();
    void OnClickMusic();
    void OnClickVibration();
    void OnClickPrivacyOptions();
};
