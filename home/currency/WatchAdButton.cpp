/*
 * Chooses the payment at the moment of the click and reports it through onClick. A ticket pays at
 * once, an advert only through the callback given to AdsManager.
 */
#include "home/currency/WatchAdButton.h"

#include "core/EventManager.h"
#include "services/ads/AdsManager.h"
#include "shell/GamePref.h"

void WatchAdButton::OnClick() {
    isUseTicket = GamePref::Ins().TicketCount > 0;
    // The flag is already set when the ticket is removed, so a change event raised by the removal
    // leaves the icons alone. OnEnable clears it again.
    if (isUseTicket) {
        GamePref::Ins().RemoveTicket(1, buttonName, true);
        onClick.Invoke("ticket");
        return;
    }
    AdsManager::Ins()->ShowRewarded(buttonName, placement, [self = Ref<WatchAdButton>(this)] {
        if (self) self->onClick.Invoke("ad");
    });
}

void WatchAdButton::UpdateState() {
    if (isUseTicket) return;
    const int tickets = GamePref::Ins().TicketCount;
    adObj->SetActive(tickets == 0);
    ticketObj->SetActive(tickets > 0);
}

void WatchAdButton::OnEnable() {
    isUseTicket = false;
    UpdateState();
    EventManager::Ins().Register(EventId::ChangeTicketCount, {this, &WatchAdButton::OnChangeTicketCount});
}

void WatchAdButton::OnDisable() {
    EventManager::Ins().Unregister(EventId::ChangeTicketCount, {this, &WatchAdButton::OnChangeTicketCount});
}
