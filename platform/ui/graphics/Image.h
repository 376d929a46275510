#pragma once

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/Layout.h"

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Where a filled image grows from; the radial ones start at twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// A sprite, or without one a plain colour.
class Image : public Graphic, public ILayoutSource {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);

    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    // Fits a simple or filled sprite inside the rectangle instead of stretching it.
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    // Canvas units per sprite pixel of a sliced image's borders and a tiled image's tiles; 1 by default.
    float UnitsPerPixel() const { return unitsPerPixel; }
    void SetUnitsPerPixel(float value) { unitsPerPixel = value; }

    void SetFillMethod(FillMethod value) { fillMethod = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    // Sizes the rectangle to one canvas unit per sprite pixel; nothing without a sprite.
    void SetNativeSize();

    // The part of the local rectangle that the sprite covers.
    Rect DrawnRect() const;
    void Draw(Painter& painter, const Paint& paint) const override;
    LayoutSize MeasureLayout(Axis axis) const override;

private:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    float unitsPerPixel = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillAmount = 1;
};
