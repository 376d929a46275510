#pragma once

#include <optional>
#include <string>

#include "platform/ui/Alignment.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/text/TextLayout.h"

// Text in a rectangle: by default white, size 36, centred, wrapped, with the tags of RichText, and no raycast target.
// What does not fit overflows.
class Label : public Graphic, public ILayoutSource {
public:
    Label();

    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { ChangeSetting(text, value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { ChangeSetting(fontSize, value); }
    bool IsBold() const { return bold; }
    void SetBold(bool value) { ChangeSetting(bold, value); }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }
    void SetWrap(bool value) { ChangeSetting(wrap, value); }
    bool IsRichText() const { return richText; }
    void SetRichText(bool value) { ChangeSetting(richText, value); }
    // A multiple of the font's line height.
    // Makes text that would overflow smaller, down to a third of its size.
    void SetShrinkToFit(bool value) { ChangeSetting(shrinkToFit, value); }
    // A width of 0 is no outline.
    void SetOutline(Color color, float width);

    // The width of the text unwrapped, and its height in the rectangle's present width; both at full size.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The lines as they are drawn.
    const TextLayout& DrawnLayout() const;

    void Draw(Painter& painter, const Paint& paint) const override;
    LayoutSize MeasureLayout(Axis axis) const override;

private:
    template <typename T>
    void ChangeSetting(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Invalidate();
    }

    void Invalidate();
    TextLayout BuildLayout(float maxWidth, float scale) const;
    TextLayout FitLayout(Vector2 box) const;

    std::string text;
    float fontSize = 36;
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    bool shrinkToFit = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    mutable std::optional<float> preferredWidth;
    mutable std::optional<TextLayout> drawnLayout;
    mutable Vector2 drawnLayoutBox;
};
