#include "home/popups/PopupTicket.h"

#include "core/DeferredCallExtensions.h"
#include "platform/particles.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr float CloseDelay = 0.5f;

}  // namespace

void PopupTicket::Open() {
    AnimatedPopup::Open();
    AudioManager::Ins()->PlaySound(SoundType::PopupShow);
}

void PopupTicket::Close() {
    AudioManager::Ins()->PlaySound(SoundType::PopupDisappear);
    AnimatedPopup::Close();
}

void PopupTicket::OnClickClaim() {
    UIManager::Ins()->EnableBlocker(true);
    ticketParticle->Play();
}

void PopupTicket::OnStop() {
    GamePref::Ins().AddTicket(1, "first_free_ticket", true);
    DeferredCallExtensions::Invoke(this, CloseDelay, [this] {
        UIManager::Ins()->EnableBlocker(false);
        Close();
    });
}
