/*
 * Assembles the rows of a developer panel out of layout components. CreateText and CreateButton
 * get a new row from AddRow and fill it, while ShowText and MakeButton dress an object that
 * already exists. StackRows gives the panel the layout that places the rows; it sets their widths
 * but leaves their heights alone.
 */
#include "scenes/devtools/DevPanel.h"

#include "scenes/kit.h"

namespace DevPanel {

namespace {

// Limits how much of a text goes into its row's object name: "Unlock all levels" gives
// "Text_Unlock all", and a shorter text goes in whole.
constexpr std::size_t TextNameLength = 10;

}  // namespace

Label& ShowText(Component& owner, const std::string& text, float fontSize, Color color) {
    auto& label = owner.Object().AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

Button& MakeButton(Image& face, const std::string& caption, float fontSize) {
    ShowText(Kit::AddRect(face, "Text"), caption, fontSize);
    return face.Object().AddComponent<Button>();
}

RectTransform& AddRow(Component& panel, std::string name, float height) {
    RectTransform& row = Kit::AddRect(panel, std::move(name), Kit::At({}, height));
    // The layout from StackRows does not control heights, so there the rect's own height counts;
    // the minimum gives the same figure to a layout that asks for one.
    row.Object().AddComponent<LayoutElement>().SetMinHeight(height);
    return row;
}

HorizontalLayoutGroup& AddControlRow(Component& panel, std::string name, float height, bool sharesWidth) {
    auto& layout = AddRow(panel, std::move(name), height).Object().AddComponent<HorizontalLayoutGroup>();
    // Without sharesWidth the children keep their own widths; either way the layout controls their
    // height.
    layout.SetControlChildSize(sharesWidth, true);
    layout.SetForceExpand(sharesWidth, true);
    layout.SetSpacing(Spacing);
    return layout;
}

Label& CreateText(Component& panel, const std::string& text, float fontSize, Color color) {
    return ShowText(AddRow(panel, "Text_" + text.substr(0, TextNameLength), fontSize + 10), text, fontSize, color);
}

Button& CreateButton(Component& panel, const std::string& label, Color color) {
    auto& face = AddRow(panel, "Button_" + label, 50).Object().AddComponent<Image>();
    face.SetColor(color);
    return MakeButton(face, label, CaptionSize);
}

void StackRows(Component& panel, float padding) {
    auto& layout = panel.Object().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding(Padding::All(padding));
    // Rows taller than the room inside the padding still end on the panel when they are centred.
    layout.SetChildAlignment(Alignment::MiddleCenter);
    layout.SetSpacing(Spacing);
    layout.SetControlChildSize(true, false);
    layout.SetForceExpand(true, false);
}

}  // namespace DevPanel
