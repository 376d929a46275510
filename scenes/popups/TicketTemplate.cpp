/*
 * Builds the popup that gives a free ticket and wires up what happens on a claim. One click on the
 * button reaches three listeners: the popup itself, the ticket's jump and a sparkle burst. The
 * ticket counter's own burst is moved to start from the ticket, and its end is reported back to
 * the popup. Because the jump changes the ticket, two instant steps at the head of the opening
 * animation reset it each time.
 */
#include "scenes/popups/TicketTemplate.h"

#include <memory>

#include "home/effects/TicketAnim.h"
#include "scenes/popups/OfferParts.h"
#include "shell/animator/AnimationSteps.h"

namespace {

// Shared by the ticket, the sparkle, the start of the counter's burst and the reset on opening, so
// that all of them stay together.
constexpr Vector2 TicketPosition{0, 140};

// The claimed ticket leaps off with a sparkle, and stands back in place the next time the popup opens.
void AddTicketJump(const PopupFrame& frame, Image& ticket, Button& claim) {
    using namespace Dravik::Toolkit;
    auto& jump = ticket.Object().AddComponent<TicketAnim>();
    jump.rectTransform = &ticket.GetRectTransform();
    jump.image = &ticket;
    claim.OnClick().Bind({&jump, &TicketAnim::Play});
    // Bound after the popup's own handler, which Build adds before it calls AddTicketJump.
    claim.OnClick().Bind({&Kit::AddSparkleBurst(frame.Box, TicketPosition), &PlayParticleBurst::Play});
    // First, since the last step's end is the end of the opening.
    auto& steps = frame.OpenAnimator.animations;
    // From 1 to 1 in no time: it simply makes the ticket opaque again. Both steps go in at the
    // front, so the move added next ends up before this one, and neither lengthens the opening.
    steps.insert(steps.begin(), std::make_unique<FadeGraphic>(ticket, 1.0f, 1.0f, 0.0f));
    steps.insert(steps.begin(),
                 std::make_unique<MoveAnchorPosition>(ticket.GetRectTransform(), TicketPosition, TicketPosition, 0.0f));
}

PopupTicket& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = "PopupTicket", .Title = "Free Ticket"});
    auto& popup = frame.AddPopup<PopupTicket>();

    Image& ticket = OfferParts::AddPrize(frame.Box, Arts::Ticket, TicketPosition);
    // A child of the ticket, so it moves along with it.
    Kit::AddOutlinedText(ticket, "x1", Kit::At({10, 30}, {160, 90}, Anchor::BottomRight), Style::FontSize::Title);
    Kit::AddText(frame.Box, "A ticket gets you any bonus without watching an ad!", Kit::At({0, -140}, {720, 130}));
    Button& claim =
        Kit::AddTextButton(frame.Box, "ButtonClaim", "Claim", Kit::At({0, 160}, Style::ButtonSize, Anchor::Bottom));
    claim.OnClick().Bind({&popup, &PopupTicket::OnClickClaim});
    AddTicketJump(frame, ticket, claim);

    UIParticleEffect& burst = OfferParts::AddWallet(frame).Tickets.ParticleBurst();
    // The counters are returned as references in a temporary, but the burst belongs to the
    // wallet's objects, so keeping its address is fine.
    popup.ticketParticle = &OfferParts::StartFrom(burst, frame, TicketPosition);
    burst.OnStop().Bind({&popup, &PopupTicket::OnStop});
    return popup;
}

}  // namespace

Prefab<PopupTicket> TicketTemplate() { return {"PopupTicket", Build}; }
