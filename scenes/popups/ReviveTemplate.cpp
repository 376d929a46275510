/*
 * Builds the popup that offers a revive when time runs out, paid for with coins or through the pay
 * button, or turned down under the box. The shared offer parts supply the wallet, the prize, the
 * button row and the decline button. Clicks go straight to PopupRevive, which also gets the parts
 * it has to change: the price label, the row's layout, the note about too few coins and the
 * decline button's canvas group.
 */
#include "scenes/popups/ReviveTemplate.h"

#include "scenes/popups/OfferParts.h"

namespace {

void AddPayButtons(const PopupFrame& frame, PopupRevive& popup) {
    LayoutGroup& row = OfferParts::AddButtonRow(frame);
    popup.layoutGroup = &row;
    // No position, since the row's layout group places both buttons.
    const Placement place = Kit::At({}, OfferParts::HalfButtonSize);
    Button& coins = Kit::AddIconTextButton(row, "ButtonReviveCoin", Arts::Coin, "", place);
    coins.OnClick().Bind({&popup, &PopupRevive::OnClickReviveCoin});
    // The label is built empty and kept here so that the popup can write the price into it.
    popup.reviveCostText = coins.Object().GetComponentInChildren<Label>();
    // The pay button passes a string to its handlers, but OnClickReviveAd takes none, hence the
    // lambda.
    Kit::AddPayButton(row, "ButtonReviveAd", "Revive", place, {"revive", "ingame_popup_revive"})
        .onClick.Add([&popup](const std::string&) { popup.OnClickReviveAd(); });
}

PopupRevive& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = "PopupRevive", .Title = "Out of Time!"});
    auto& popup = frame.AddPopup<PopupRevive>();
    OfferParts::AddWallet(frame);
    OfferParts::AddPrize(frame.Box, Arts::Clock, {0, 160});
    Kit::AddText(frame.Box, "Revive and keep decorating?", Kit::Row(-90, 80, Anchor::Center, 70));
    AddPayButtons(frame, popup);
    popup.notEnoughNote = &OfferParts::AddNotEnoughNote(frame.Box, -175);
    // Must match the rise the note was built with, so both use the same constant.
    popup.notEnoughPosYRange = NotEnoughNote::UsualRise;

    Button& noThanks = OfferParts::AddDeclineButton(frame, "ButtonNoThanks", "No, thanks");
    noThanks.OnClick().Bind({&popup, &PopupRevive::OnClickClose});
    popup.noThanksGroup = noThanks.Object().GetComponent<CanvasGroup>();
    return popup;
}

}  // namespace

Prefab<PopupRevive> ReviveTemplate() { return {"PopupRevive", Build}; }
