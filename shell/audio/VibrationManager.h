#pragma once

#include "core/Singleton.h"
#include "platform/haptics.h"

// Haptic feedback behind a stored switch.
class VibrationManager : public Singleton<VibrationManager> {
public:
    static constexpr const char* Key = "Vibration";

    // Reads the switch; it is on until then.
    void Init();
    bool Enabled() const { return enabled; }
    void ToggleVibration();
    // Hands the switch to the haptics library.
    void ReloadVibration() const;

    void Vibrate(HapticType type) const;

private:
    bool enabled = true;
};
