/*
 * Creates labels in layers that build on one another: plain text, the same text with an outline,
 * and outlined text laid on a ribbon picture.
 */
#include "scenes/kit/Labels.h"

#include "scenes/kit/Surfaces.h"

namespace {

constexpr float OutlinePerFontSize = 0.11f;

}  // namespace

namespace Kit {

Label& AddText(Component& parent, const std::string& text, const Placement& placement, float fontSize, Color color) {
    auto& label = AddRect(parent, "Text", placement).Object().AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetBold(true);
    label.SetShrinkToFit(true);
    return label;
}

Label& AddOutlinedText(Component& parent, const std::string& text, const Placement& placement, float fontSize,
                       Color color) {
    Label& label = AddText(parent, text, placement, fontSize, color);
    // The outline follows the requested font size, 6.16 for 56, and not the size the text may
    // shrink to.
    label.SetOutline(Style::Ink, fontSize * OutlinePerFontSize);
    return label;
}

Label& AddRibbon(Component& parent, const std::string& title, const Placement& placement) {
    Image& ribbon = AddImage(parent, Arts::Ribbon, placement);
    const float scale = ribbon.UnitsPerPixel();
    // The insets are in pixels of the ribbon's art, so they are scaled by its units per pixel.
    // With 42 below and 12 above, the text sits 15 * scale over the ribbon's centre.
    const Placement face = Stretch(88 * scale, 42 * scale, 88 * scale, 12 * scale);
    Label& label = AddOutlinedText(ribbon, title, face, Style::FontSize::Title);
    label.SetWrap(false);
    return label;
}

}  // namespace Kit
