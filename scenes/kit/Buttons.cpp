/*
 * Builds buttons from a pictured or transparent face and lays a caption, an icon or both on it.
 * The face is made pressable first, then its contents are sized from the height its placement gave
 * it, so a button needs its final height before anything is put on it. Icon and caption derive
 * their places from the same height and padding, which keeps them apart.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>

#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"
#include "shell/audio/ButtonClick.h"

namespace {

// What sits on a face is centred above its lip.
constexpr float Lift = 6.0f;
constexpr float SidePadding = 28.0f;
constexpr float IconPerHeight = 0.64f;
constexpr float FontSizePerHeight = 0.42f;
constexpr float BadgeSize = 64.0f;

float HeightOf(const Button& button) { return button.GetRectTransform().Size().y; }

// Pictures and plain colours are built deaf to presses, so the face is switched on here. The
// feedback is bound to the click before the caller can bind an action.
Button& MakePressable(Image& face) {
    face.SetRaycastTarget(true);
    auto& button = face.Object().AddComponent<Button>();
    auto& feedback = face.Object().AddComponent<ButtonClick>();
    button.OnClick().Bind({&feedback, &ButtonClick::OnClick});
    return button;
}

// Insets of 12 below and 0 above put the caption's centre 6 above the button's, level with the
// icons. The font follows the height up to the title size: 144 gives 60.48, and from about 162 on
// it stays at 68.
Label& AddCaption(Button& button, const std::string& text, float left) {
    const float fontSize = std::min(HeightOf(button) * FontSizePerHeight, Style::FontSize::Title);
    Label& caption = Kit::AddOutlinedText(button, text, Kit::Stretch(left, 2 * Lift, SidePadding, 0), fontSize);
    caption.SetWrap(false);
    return caption;
}

}  // namespace

namespace Kit {

Button& AddButton(Component& parent, std::string name, const Art& face, const Placement& placement) {
    return MakePressable(ShowArt(AddRect(parent, std::move(name), placement), face));
}

Button& AddTextButton(Component& parent, std::string name, const std::string& text, const Placement& placement,
                      const Art& face) {
    Button& button = AddButton(parent, std::move(name), face, placement);
    AddCaption(button, text, SidePadding);
    return button;
}

Button& AddIconButton(Component& parent, std::string name, const Art& icon, const Placement& placement,
                      const Art& face) {
    Button& button = AddButton(parent, std::move(name), face, placement);
    AddImage(button, icon, At({0, Lift}, HeightOf(button) * IconPerHeight));
    return button;
}

Button& AddIconTextButton(Component& parent, std::string name, const Art& icon, const std::string& text,
                          const Placement& placement, const Art& face) {
    Button& button = AddButton(parent, std::move(name), face, placement);
    AddLeadingIcon(button, icon);
    AddCaptionAfterIcon(button, text);
    return button;
}

Button& AddLinkButton(Component& parent, std::string name, const std::string& text, const Placement& placement) {
    Button& button = MakePressable(AddColor(parent, std::move(name), Style::Clear, placement));
    // The face has zero alpha and is there to catch presses; the label is the part that can be
    // seen.
    button.targetGraphic = &AddOutlinedText(button, text, Stretch(), Style::FontSize::Body, Style::Cream);
    return button;
}

Image& AddLeadingIcon(Button& button, const Art& icon) {
    const float size = HeightOf(button) * IconPerHeight;
    return AddImage(button, icon, At({SidePadding + size / 2, Lift}, size, Anchor::Left));
}

Label& AddCaptionAfterIcon(Button& button, const std::string& text) {
    // At a height of 144 the icon ends at 28 + 92.16 = 120.16 and the caption starts 6 further on,
    // at 126.16.
    return AddCaption(button, text, SidePadding + HeightOf(button) * IconPerHeight + Lift);
}

Label& AddBadge(Component& parent, const std::string& text) {
    // The dot's centre is 12 in from the corner both ways, so 20 of its 64 units stick out.
    Image& dot = AddImage(parent, Arts::Badge, At({-12, -12}, BadgeSize, Anchor::TopRight));
    Label& label = AddText(dot, text, Stretch(8, 8, 8, 6), Style::FontSize::Small, Style::White);
    label.SetWrap(false);
    return label;
}

}  // namespace Kit
