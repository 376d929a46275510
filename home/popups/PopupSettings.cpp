/*
 * Sets up the box and its three switches from the current state of the managers each time it
 * opens. A click changes the manager first and then reads the value back into the switch, so this
 * class keeps no copy of the settings that could drift from them.
 */
#include "home/popups/PopupSettings.h"

#include "core/DeferredCallExtensions.h"
#include "home/popups/SettingToggle.h"
#include "platform/ui.h"
#include "services/ads/MediationManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"

void PopupSettings::Open() {
    ChimingPopup::Open();
    const bool showsPrivacy = MediationManager::Ins()->PrivacyOptionsRequired();
    privacyObj->SetActive(showsPrivacy);
    horizontal->Object().SetActive(showsPrivacy);
    const Vector2 size = boxTransform->SizeDelta();
    // The width is kept and only the height changes: boxHeight.y makes room for the privacy row,
    // boxHeight.x leaves it out.
    boxTransform->SetSizeDelta({size.x, showsPrivacy ? boxHeight.y : boxHeight.x});
    soundToggle->Set(AudioManager::Ins()->SoundEnabled());
    musicToggle->Set(AudioManager::Ins()->MusicEnabled());
    vibrationToggle->Set(VibrationManager::Ins().Enabled());
    // Both groups were switched off after the previous opening, so they have to be on again to
    // place the row that was just shown or hidden.
    vertical->SetEnabled(true);
    horizontal->SetEnabled(true);
    // Laid out once, then left alone while the box animates.
    DeferredCallExtensions::InvokeNextFrame(this, [this] {
        vertical->SetEnabled(false);
        horizontal->SetEnabled(false);
    });
}

void PopupSettings::OnClickClose() { Close(); }

void PopupSettings::OnClickSound() {
    AudioManager::Ins()->ToggleSound();
    soundToggle->Set(AudioManager::Ins()->SoundEnabled());
}

void PopupSettings::OnClickMusic() {
    AudioManager::Ins()->ToggleMusic();
    musicToggle->Set(AudioManager::Ins()->MusicEnabled());
}

void PopupSettings::OnClickVibration() {
    VibrationManager::Ins().ToggleVibration();
    vibrationToggle->Set(VibrationManager::Ins().Enabled());
}

void PopupSettings::OnClickPrivacyOptions() { MediationManager::Ins()->ShowCmpForExistingUser(); }
