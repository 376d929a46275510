/*
 * Advances the clips each frame and draws the parts on a canvas.
 */
#include "platform/animation/SkeletalGraphic.h"

namespace {

constexpr float CanvasUnitsPerWorldUnit = 100;

}  // namespace

SkeletalGraphic::SkeletalGraphic() { SetRaycastTarget(false); }

void SkeletalGraphic::Draw(Painter& painter, const Paint& paint) const {
    const Matrix toCanvasUnits = Matrix::TRS({}, {}, Vector3::Uniform(CanvasUnitsPerWorldUnit));
    // The enlargement applies to the parts first, and the rectangle's own transform after it.
    DrawParts(painter, GetTransform().LocalToWorld() * toCanvasUnits, paint);
}

void SkeletalGraphic::Update() { State().Advance(Time::DeltaTime()); }
