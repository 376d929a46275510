/*
 * Blocks input from the claim until the popup closes, so the ticket cannot be claimed twice while
 * it flies.
 */
#include "home/popups/PopupTicket.h"

#include "core/DeferredCallExtensions.h"
#include "platform/particles.h"
#include "shell/GamePref.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr float CloseDelay = 0.5f;

}  // namespace

void PopupTicket::OnClickClaim() {
    UIManager::Ins()->EnableBlocker(true);
    ticketParticle->Play();
}

void PopupTicket::OnStop() {
    GamePref::Ins().AddTicket(1, "first_free_ticket", true);
    // The blocker stays on for another half second after the ticket is credited, and is lifted
    // just before closing.
    DeferredCallExtensions::Invoke(this, CloseDelay, [this] {
        UIManager::Ins()->EnableBlocker(false);
        Close();
    });
}
