#pragma once

#include <any>
#include <string>

#include "platform/engine.h"

// Pays for a bonus with a ticket when the player has one, else with a rewarded advert.
class WatchAdButton final : public Component {
public:
    // Set by the scene builder.
    std::string buttonName;  // names the button to analytics, and is where the ticket was spent
    std::string placement;
    Ref<SceneObject> adObj;
    Ref<SceneObject> ticketObj;
    Event<const std::string&> onClick;  // once paid, with the claim type "ticket" or "ad"

    // While true the icons stay as they are, so that spending the last ticket does not swap them.
    bool IsUseTicket() const { return isUseTicket; }
    void SetIsUseTicket(bool value) { isUseTicket = value; }

    void OnClick();
    // Shows the icon of the way the next click would pay.
    void UpdateState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeTicketCount(const std::any&) { UpdateState(); }

    bool isUseTicket = false;
};
