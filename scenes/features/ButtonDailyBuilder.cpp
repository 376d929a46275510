/*
 * Puts a ButtonDaily on a new icon button, binds the button's click to it and hands it a badge
 * that starts hidden.
 */
#include "scenes/features/ButtonDailyBuilder.h"

#include "scenes/features/DailyParts.h"

using HomeFeatures::DailyReward::ButtonDaily;

ButtonDaily& AddButtonDaily(Component& parent, const Placement& placement) {
    Button& button = Kit::AddIconButton(parent, "ButtonDaily", Arts::DailyReward, placement);
    auto& daily = button.Object().AddComponent<ButtonDaily>();
    button.OnClick().Bind({&daily, &ButtonDaily::OnClick});
    daily.noti = &DailyParts::AddNoti(button);
    return daily;
}
