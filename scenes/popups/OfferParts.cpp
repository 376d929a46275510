/*
 * Holds the pieces that several popups share: wallet counters, prize pictures, button rows, the
 * note about missing coins and the start of a coin flight. The functions add their objects to the
 * given frame or parent and return references, so the callers can bind handlers or keep pointers.
 */
#include "scenes/popups/OfferParts.h"

namespace OfferParts {
namespace {

constexpr Color NoteColor = Color::Hex(0xD9433C);
constexpr float PrizeSize = 280;
constexpr float ShineSize = 560;

}  // namespace

WalletCounters AddWallet(const PopupFrame& frame, float y) {
    // Positions refer to the middle of a counter. The right one is therefore moved in by the
    // margin and half its width: a margin of 30 and a width of 240 would give -150.
    const Placement left = Kit::At({Kit::CoinCounterPlace().Position.x, y}, Style::CounterSize, Anchor::TopLeft);
    const Placement right =
        Kit::At({-Style::Margin - Style::CounterSize.x / 2, y}, Style::CounterSize, Anchor::TopRight);
    return {Kit::AddCoinCounter(frame.Backdrop, left), Kit::AddTicketCounter(frame.Backdrop, right)};
}

UIParticleEffect& StartFrom(UIParticleEffect& burst, const PopupFrame& frame, Vector2 position) {
    // The burst moves to the root, so its start is the box's position plus the offset within the
    // box: a box at (0, 50) and an offset of (16, -150) give (16, -100).
    burst.GetTransform().SetParent(&frame.Root, false);
    burst.GetRectTransform().SetAnchoredPosition(frame.Box.AnchoredPosition() + position);
    return burst;
}

Image& AddPrize(Component& parent, const Art& icon, Vector2 position, Color shine) {
    // Added before the icon, so the shine lies behind it.
    Kit::AddShine(parent, Kit::At(position, ShineSize), shine);
    return Kit::AddImage(parent, icon, Kit::At(position, PrizeSize));
}

NotEnoughNote& AddNotEnoughNote(Component& parent, float restY) {
    RectTransform& origin = Kit::AddRect(parent, "NotEnoughNote", Kit::Row(restY - NotEnoughNote::UsualRise.y, 0));
    // The origin lies below the resting place by the height of the usual rise, so that the note
    // ends at restY. For -185 and a rise of 60 it would start at -245.
    auto& note = origin.Object().AddComponent<NotEnoughNote>();
    note.notEnoughText = &Kit::AddText(origin, "Not enough coins!", Kit::Row(0, 70), Style::FontSize::Body, NoteColor);
    note.notEnoughTransform = &note.notEnoughText->GetRectTransform();
    return note;
}

LayoutGroup& AddButtonRow(const PopupFrame& frame) {
    RectTransform& row = Kit::AddRect(frame.Box, "Buttons", Kit::Row(160, HalfButtonSize.y, Anchor::Bottom));
    auto& layout = row.Object().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildAlignment(Alignment::MiddleCenter);
    layout.SetSpacing(24);
    return layout;
}

Button& AddDeclineButton(const PopupFrame& frame, std::string name, const std::string& text) {
    Button& button =
        Kit::AddLinkButton(frame.Box, std::move(name), text, Kit::At({0, -90}, {440, 110}, Anchor::Bottom));
    // The group lets a caller fade the button on its own.
    button.Object().AddComponent<CanvasGroup>();
    return button;
}

}  // namespace OfferParts
