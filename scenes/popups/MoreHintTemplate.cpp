/*
 * Builds the popup that offers more hints, for coins or for an ad. Beside the two buttons it
 * prepares a note for a lack of coins and a burst that carries one hint icon to a target point,
 * whose end is reported to the popup.
 */
#include "scenes/popups/MoreHintTemplate.h"

#include "scenes/popups/OfferParts.h"

namespace {

void AddPayButtons(const PopupFrame& frame, PopupMoreHint& popup) {
    LayoutGroup& row = OfferParts::AddButtonRow(frame);
    const Placement place = Kit::At({}, OfferParts::HalfButtonSize);
    Button& coins = Kit::AddIconTextButton(row, "ButtonUseCoin", Arts::Coin, "", place);
    coins.OnClick().Bind({&popup, &PopupMoreHint::OnClickUseCoin});
    // The button is created with an empty text, and its label is fetched here so that the popup
    // can write the price into it.
    popup.hintCostText = coins.Object().GetComponentInChildren<Label>();
    Kit::AddPayButton(row, "ButtonUseAd", "Get", place, {"more_hint", "ingame_popup_more_hint"})
        .onClick.Add({&popup, &PopupMoreHint::OnClickUseAd});
}

PopupMoreHint& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = "PopupMoreHint", .Title = "Need a Hint?"});
    auto& popup = frame.AddPopup<PopupMoreHint>();
    OfferParts::AddWallet(frame);
    popup.iconTransform = &OfferParts::AddPrize(frame.Box, Arts::Hint, {0, 170}).GetRectTransform();
    Kit::AddText(frame.Box, "A hint shows where the next three stickers go.", Kit::At({0, -80}, {700, 120}));
    AddPayButtons(frame, popup);
    popup.notEnoughNote = &OfferParts::AddNotEnoughNote(frame.Box, -185);
    frame.AddCloseButton().OnClick().Bind({&popup, &PopupMoreHint::OnClickClose});

    // The target has to exist before the burst, which takes its address. It starts at the middle
    // of the root.
    popup.hintPoint = &Kit::AddRect(frame.Root, "HintPoint", Kit::At({}, 0.0f));
    popup.iconPi = &Kit::AddRewardBurst(frame.Root, Arts::Hint, 1, popup.hintPoint);
    popup.iconPiTransform = &popup.iconPi->GetRectTransform();
    popup.iconPi->OnStop().Bind({&popup, &PopupMoreHint::OnStop});
    return popup;
}

}  // namespace

Prefab<PopupMoreHint> MoreHintTemplate() { return {"PopupMoreHint", Build}; }
