#include "scenes/popups/TicketTemplate.h"

#include "scenes/popups/OfferParts.h"

namespace {

constexpr Vector2 TicketPosition{0, 140};

PopupTicket& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = "PopupTicket", .Title = "Free Ticket"});
    auto& popup = frame.AddPopup<PopupTicket>();

    Image& ticket = OfferParts::AddPrize(frame.Box, Arts::Ticket, TicketPosition);
    Kit::AddOutlinedText(ticket, "x1", Kit::At({10, 30}, {160, 90}, Anchor::BottomRight), Style::FontSize::Title);
    Kit::AddText(frame.Box, "A ticket gets you any bonus without watching an ad!", Kit::At({0, -140}, {720, 130}));
    Kit::AddTextButton(frame.Box, "ButtonClaim", "Claim", Kit::At({0, 160}, Style::ButtonSize, Anchor::Bottom))
        .OnClick()
        .Bind({&popup, &PopupTicket::OnClickClaim});

    UIParticleEffect& burst = OfferParts::AddWallet(frame).Tickets.ParticleBurst();
    popup.ticketParticle = &OfferParts::StartFrom(burst, frame, TicketPosition);
    burst.OnStop().Bind({&popup, &PopupTicket::OnStop});
    return popup;
}

}  // namespace

Prefab<PopupTicket> TicketTemplate() { return {"PopupTicket", Build}; }
