#pragma once

#include <string>

#include "home/currency/CoinDisplay.h"
#include "home/currency/TicketDisplay.h"
#include "home/currency/WatchAdButton.h"
#include "home/rewards/RewardType.h"
#include "scenes/kit/Art.h"
#include "scenes/kit/Placement.h"

struct PopupFrame;

// What a pay button tells analytics about itself.
struct PaySource {
    std::string ButtonName;
    std::string AdPlacement;
};

namespace Kit {

// Where the counters stand on the home screen, so that a popup over it can lay its own exactly on them.
Placement CoinCounterPlace();
Placement TicketCounterPlace();

// A counter comes with a burst that flies to its icon, which then pulses and rings. Move the burst to where the reward
// starts and play it.
CoinDisplay& AddCoinCounter(Component& parent, const Placement& placement = CoinCounterPlace());
TicketDisplay& AddTicketCounter(Component& parent, const Placement& placement = TicketCounterPlace());
// Both counters over the home screen's, on a popup's backdrop, so that what a claim counts up is not dimmed.
void AddHomeWallet(const PopupFrame& frame);

// The icon of a coin, hint or ticket reward; the coin for any other.
const Art& RewardIcon(RewardType type);

// A button with an advert or a ticket before its caption. Add the claim to its `onClick`.
WatchAdButton& AddPayButton(Component& parent, std::string name, const std::string& text, const Placement& placement,
                            const PaySource& source, const Art& face = Arts::ButtonOrange, Action beforePaying = {});

}  // namespace Kit
