/*
 * Keeps a counter in step with its balance while enabled: it sets the number without a count, then
 * asks Balance() afresh on each change event, ignoring the event's own data.
 */
#include "home/currency/WalletDisplay.h"

#include "core/EventManager.h"
#include "shell/audio/AudioManager.h"

void WalletDisplay::TweenIcon() { display->Icon().Tween(); }

void WalletDisplay::PlaySound() { AudioManager::Ins()->PlaySound(sound); }

void WalletDisplay::OnEnable() {
    display->Amount().Init(Balance());
    EventManager::Ins().Register(changeEvent, {this, &WalletDisplay::OnChange});
}

void WalletDisplay::OnDisable() { EventManager::Ins().Unregister(changeEvent, {this, &WalletDisplay::OnChange}); }

void WalletDisplay::OnChange(const std::any&) { display->Amount().Tween(Balance()); }
