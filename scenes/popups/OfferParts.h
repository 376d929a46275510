#pragma once

#include <string>

#include "home/popups/NotEnoughNote.h"
#include "scenes/kit.h"

struct WalletCounters {
    CoinDisplay& Coins;
    TicketDisplay& Tickets;
};

// What the popups that offer or grant something have in common.
namespace OfferParts {

inline constexpr Vector2 HalfButtonSize{370, 144};

// Both counters, one on each side, which fade with the backdrop. By default they stand clear of the level's top row.
WalletCounters AddWallet(const PopupFrame& frame, float y = Style::TopBarY - Style::IconButtonSize);
// A counter's burst, moved to start from a point of the box.
UIParticleEffect& StartFrom(UIParticleEffect& burst, const PopupFrame& frame, Vector2 position);
// A large icon before turning rays.
Image& AddPrize(Component& parent, const Art& icon, Vector2 position, Color shine = Style::Gold);
// Its text comes to rest at `restY` in the parent after its usual rise.
NotEnoughNote& AddNotEnoughNote(Component& parent, float restY);
// A centred row at the foot of the box, for one or two buttons of HalfButtonSize.
LayoutGroup& AddButtonRow(const PopupFrame& frame);
// The choice that turns an offer down, under the box. Its object has a canvas group.
Button& AddDeclineButton(const PopupFrame& frame, std::string name, const std::string& text);

}  // namespace OfferParts
