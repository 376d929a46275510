/*
 * Builds the popup for a failed level: a broken heart, a line of encouragement and a row with Home
 * and Restart. The clicks go straight to the popup's handlers.
 */
#include "scenes/popups/LoseTemplate.h"

#include "scenes/popups/OfferParts.h"

namespace {

PopupLose& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = "PopupLose", .Title = "Level Failed"});
    auto& popup = frame.AddPopup<PopupLose>();
    OfferParts::AddPrize(frame.Box, Arts::HeartBroken, {0, 150}, Style::Pink);
    Kit::AddText(frame.Box, "Don't give up, the room is waiting for you!", Kit::At({0, -130}, {700, 130}));

    LayoutGroup& row = OfferParts::AddButtonRow(frame);
    // The row's layout group positions the buttons, so the place given here matters for its size
    // alone.
    const Placement place = Kit::At({}, OfferParts::HalfButtonSize);
    Button& home = Kit::AddIconTextButton(row, "ButtonHome", Arts::Home, "Home", place, Arts::ButtonBlue);
    home.OnClick().Bind({&popup, &PopupLose::OnClickHome});
    // The popup can switch Home off through this pointer, and the row then centres Restart by
    // itself.
    popup.homeObj = &home.Object();
    Kit::AddIconTextButton(row, "ButtonRestart", Arts::Restart, "Restart", place)
        .OnClick()
        .Bind({&popup, &PopupLose::OnClickRestart});
    return popup;
}

}  // namespace

Prefab<PopupLose> LoseTemplate() { return {"PopupLose", Build}; }
