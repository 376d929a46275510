/*
 * Adds a sound to each animated step: after the base opens, but before it starts closing.
 */
#include "shell/popups/ChimingPopup.h"

#include "shell/audio/AudioManager.h"

void ChimingPopup::Open() {
    AnimatedPopup::Open();
    AudioManager::Ins()->PlaySound(SoundType::PopupShow);
}

void ChimingPopup::Close() {
    AudioManager::Ins()->PlaySound(SoundType::PopupDisappear);
    AnimatedPopup::Close();
}
