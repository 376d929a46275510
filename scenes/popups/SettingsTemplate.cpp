/*
 * Builds the settings popup as a column of rows: three switches, then a button for the privacy
 * options. The column's vertical layout places the rows in the order they are added, so the order
 * of calls in Build is the order on screen. PopupSettings receives every click and holds the
 * toggles to update. It also gets the box and two heights for it, since the privacy row isn't
 * there for every player.
 */
#include "scenes/popups/SettingsTemplate.h"

#include "home/popups/SettingToggle.h"
#include "scenes/kit.h"

namespace {

// Three rows end at 170 + 3 x 150 + 2 x 24 = 668 and four at 842, so either height leaves about 90
// at the foot. Changing a row's size, the spacing or the padding means changing both heights.
constexpr Vector2 BoxHeight{760, 930};  // without and with the privacy row
constexpr Vector2 RowSize{720, 150};
constexpr Vector2 SwitchSize{200, 112};
constexpr float RowSpacing = 24;
constexpr float TopPadding = 170;

using Handler = void (PopupSettings::*)();

// An icon, the setting's name and its switch, which is the button.
SettingToggle& AddSwitchRow(PopupSettings& popup, Component& column, const std::string& name, const Art& icon,
                            Handler onClick) {
    // The name serves as object name and visible label, and with "Button" before it names the
    // switch, so rewording a label renames the objects too.
    RectTransform& row = Kit::AddRect(column, name, Kit::At({}, RowSize));
    Kit::AddImage(row, Arts::PanelInset, {}, Style::White);
    // Across the 720 of a row the icon takes 38 to 142, the name 170 to 460 and the switch 490 to
    // 690.
    Kit::AddImage(row, icon, Kit::At({90, 0}, 104, Anchor::Left));
    Kit::AddText(row, name, Kit::At({315, 0}, {290, 100}, Anchor::Left), Style::FontSize::Body + 4)
        .SetAlignment(Alignment::MiddleLeft);

    Button& button =
        Kit::AddButton(row, "Button" + name, Arts::ButtonGreen, Kit::At({-130, 0}, SwitchSize, Anchor::Right));
    button.OnClick().Bind({&popup, onClick});
    auto& toggle = button.Object().AddComponent<SettingToggle>();
    // The button's own picture is the switch's background, and the toggle has a sprite for each
    // state to put on it.
    toggle.bgImage = button.Object().GetComponent<Image>();
    toggle.bgOnSprite = Kit::SpriteOf(Arts::ButtonGreen);
    toggle.bgOffSprite = Kit::SpriteOf(Arts::ButtonCream);
    // Both words are built on the same spot; the toggle holds them so that one can be shown and
    // the other hidden.
    toggle.onObj = &Kit::AddOutlinedText(button, "On", Kit::Stretch(10, 16, 10, 8)).Object();
    toggle.offObj =
        &Kit::AddText(button, "Off", Kit::Stretch(10, 16, 10, 8), Style::FontSize::Button, Style::SoftInk).Object();
    return toggle;
}

LayoutGroup& AddPrivacyRow(PopupSettings& popup, Component& column) {
    RectTransform& row = Kit::AddRect(column, "PrivacyRow", Kit::At({}, RowSize));
    auto& layout = row.Object().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildAlignment(Alignment::MiddleCenter);
    Button& privacy = Kit::AddIconTextButton(row, "ButtonPrivacyOptions", Arts::Lock, "Privacy options",
                                             Kit::At({}, {600, 140}), Arts::ButtonBlue);
    privacy.OnClick().Bind({&popup, &PopupSettings::OnClickPrivacyOptions});
    // This is the button, not its row. The row's layout group is returned separately.
    popup.privacyObj = &privacy.Object();
    return layout;
}

PopupSettings& Build(Transform* parent) {
    const PopupFrame frame = Kit::AddPopupFrame(
        parent, {.Name = "PopupSettings", .Title = "Settings", .Size = {Style::PopupWidth, BoxHeight.x}});
    // The box was built at the height without the privacy row; the popup gets both heights to
    // choose from.
    auto& popup = frame.AddPopup<PopupSettings>();
    popup.boxTransform = &frame.Box;
    popup.boxHeight = BoxHeight;

    RectTransform& column = Kit::AddRect(frame.Box, "Column");
    auto& vertical = column.Object().AddComponent<VerticalLayoutGroup>();
    vertical.SetChildAlignment(Alignment::UpperCenter);
    vertical.SetSpacing(RowSpacing);
    vertical.SetPadding({.Top = TopPadding});
    popup.vertical = &vertical;
    popup.soundToggle = &AddSwitchRow(popup, column, "Sound", Arts::Sound, &PopupSettings::OnClickSound);
    popup.musicToggle = &AddSwitchRow(popup, column, "Music", Arts::Music, &PopupSettings::OnClickMusic);
    popup.vibrationToggle =
        &AddSwitchRow(popup, column, "Vibration", Arts::Vibration, &PopupSettings::OnClickVibration);
    // Added last, so the switches keep their places whether or not this row is in use.
    popup.horizontal = &AddPrivacyRow(popup, column);

    frame.AddCloseButton().OnClick().Bind({&popup, &PopupSettings::OnClickClose});
    return popup;
}

}  // namespace

Prefab<PopupSettings> SettingsTemplate() { return {"PopupSettings", Build}; }
