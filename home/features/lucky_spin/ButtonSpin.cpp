/*
 * Sets the lock and badge of the spin button and opens the popup. The badge is read again when the
 * popup starts to close, since spins may have been used by then.
 */
#include "home/features/lucky_spin/ButtonSpin.h"

#include "home/features/lucky_spin/PopupSpin.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "home/rewards/Noti.h"
#include "shell/popups/UIManager.h"

namespace HomeFeatures::LuckySpin {

void ButtonSpin::Init() {
    const bool isEnabled = SpinManager::Ins()->IsEnabled();
    lockObj->SetActive(!isEnabled);
    button->SetInteractable(isEnabled);
    if (isEnabled) {
        UpdateUI();
    } else {
        // CanSpin ignores the lock and a new record holds one free spin, so UpdateUI would show
        // the badge here.
        noti->Object().SetActive(false);
    }
}

void ButtonSpin::UpdateUI() {
    const bool canSpin = SpinManager::Ins()->CanSpin();
    noti->Object().SetActive(canSpin);
    if (canSpin) noti->Play();
}

void ButtonSpin::OnClick() {
    const Ref<PopupSpin> popup = UIManager::Ins()->Open<PopupSpin>();
    if (popup)
        popup->OnClose([self = Ref(this)] {
            if (self) self->UpdateUI();
        });
}

}  // namespace HomeFeatures::LuckySpin
