/*
 * Keeps the member, the preference store and the haptics library in step: a toggle flips the
 * first, then writes it to the other two.
 */
#include "shell/audio/VibrationManager.h"

#include "shell/audio/StoredSwitch.h"

void VibrationManager::Init() {
    enabled = StoredSwitch::Read(Key);
    ReloadVibration();
}

void VibrationManager::ToggleVibration() {
    enabled = !enabled;
    StoredSwitch::Write(Key, enabled);
    ReloadVibration();
}

void VibrationManager::ReloadVibration() const { Haptics::SetEnabled(enabled); }

void VibrationManager::Vibrate(HapticType type) const {
    if (enabled) Haptics::Trigger(type);
}
