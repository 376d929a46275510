/*
 * Turns the text into laid out lines, measures them for layouts and draws them. The unwrapped
 * width and the drawn lines are cached in mutable fields, which Invalidate drops before it marks
 * the surrounding layouts. Alignment and outline are read afresh in Draw and never enter
 * BuildLayout, so changing them leaves the caches valid.
 */
#include "platform/ui/graphics/Label.h"

#include <limits>

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float SmallestScale = 1.0f / 3;
constexpr float ShrinkStep = 0.95f;

}  // namespace

Label::Label() { SetRaycastTarget(false); }

void Label::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
}

float Label::PreferredWidth() const {
    if (!preferredWidth) preferredWidth = BuildLayout(Unlimited, 1).Size.x;
    return *preferredWidth;
}

float Label::PreferredHeight() const {
    // A shrunk layout depends on the rectangle's height, so asking for its height would be
    // circular; without shrinking, the drawn layout is already at full size and can be reused.
    return shrinkToFit ? BuildLayout(LocalRect().width, 1).Size.y : DrawnLayout().Size.y;
}

const TextLayout& Label::DrawnLayout() const {
    const Vector2 box = LocalRect().Size();
    // Invalidate covers changed settings; a resized rectangle is noticed only by this comparison.
    if (!drawnLayout || box != drawnLayoutBox) {
        drawnLayout = FitLayout(box);
        drawnLayoutBox = box;
    }
    return *drawnLayout;
}

void Label::Draw(Painter& painter, const Paint& paint) const {
    const TextLayout& layout = DrawnLayout();
    const Rect rect = LocalRect();
    const Vector2 share = AlignmentShare(alignment);
    // y runs upwards: text 40 high in a rectangle 100 high, with a share of 0.5, starts 30 below
    // the top edge.
    const float top = rect.Max().y - (rect.height - layout.Size.y) * share.y;

    for (const TextLine& line : layout.Lines) {
        const float left = rect.x + (rect.width - line.Width) * share.x;
        // Glyphs take one colour, so a gradient goes line by line.
        const Color color = Mathf::Lerp(paint.Top, paint.Bottom, line.Baseline / layout.Size.y);
        for (const auto& [span, x] : line.Runs) {
            // A tag's colour replaces the gradient but keeps its alpha, so tagged words fade with
            // the rest.
            const Color fill = span.OwnColor ? span.OwnColor->WithAlpha(span.OwnColor->a * color.a) : color;
            painter.DrawText(span.Text, {left + x, top - line.Baseline},
                             {span.Size, span.Bold, fill, outlineWidth * span.Size / fontSize, outlineColor});
        }
    }
}

LayoutSize Label::MeasureLayout(Axis axis) const {
    return {.Preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::Invalidate() {
    preferredWidth.reset();
    drawnLayout.reset();
    Layout::MarkForRebuild(GetTransform());
}

TextLayout Label::BuildLayout(float maxWidth, float scale) const {
    const auto spans = richText ? RichText::Parse(text, fontSize, bold) : std::vector{TextSpan{text, fontSize, bold}};
    return TextLayout::Build(spans, wrap ? maxWidth : Unlimited, scale);
}

TextLayout Label::FitLayout(Vector2 box) const {
    for (float scale = 1;; scale *= ShrinkStep) {
        TextLayout layout = BuildLayout(box.x, scale);
        // The scale is tested one step ahead so that it never drops below a third: the last try is
        // 0.95 to the 21st power, about 0.341.
        if (!shrinkToFit || layout.Fits(box) || scale * ShrinkStep < SmallestScale) return layout;
    }
}
