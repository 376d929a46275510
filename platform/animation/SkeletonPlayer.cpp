/*
 * Draws a skeleton in the pose its animation state currently gives. `DrawParts` first has
 * `PlaceAll` work out every part's matrix and alpha, parents before children, then paints the
 * parts in list order. The hierarchy thus decides where a part lands, and the list decides what
 * covers what.
 */
#include "platform/animation/SkeletonPlayer.h"

#include <vector>

namespace {

struct Placement {
    Matrix ToSkeleton;
    float Alpha = 1;
};

Placement Place(const AnimationState& state, const SkeletonPart& part, const Placement& parent) {
    const PartPose pose = state.PoseOf(part.Name);
    const Matrix local =
        Matrix::TRS(part.Position + Vector2(pose.X, pose.Y), {0, 0, pose.Rotation}, {pose.ScaleX, pose.ScaleY, 1});
    // Alpha multiplies down the hierarchy: a part at 0.5 under a parent at 0.5 is drawn at 0.25.
    return {parent.ToSkeleton * local, parent.Alpha * Mathf::Clamp01(pose.Alpha)};
}

// Every part's placement, by its position in the parts, each worked out once from its parent's.
std::vector<Placement> PlaceAll(const AnimationState& state) {
    const SkeletonData& data = *state.Data();
    std::vector<Placement> placements(data.Parts().size());
    // This order has to give a parent before its children, or they would be placed from a still
    // default parent.
    for (const int part : data.PlacementOrder()) {
        const int parent = data.ParentIndex(part);
        placements[part] = Place(state, data.Parts()[part], parent < 0 ? Placement{} : placements[parent]);
    }
    return placements;
}

}  // namespace

float SkeletonPlayer::DurationOf(std::string_view animation) const {
    const AnimationClip* clip = Data() ? Data()->FindAnimation(animation) : nullptr;
    return clip ? clip->Duration : 0;
}

void SkeletonPlayer::DrawParts(Painter& painter, const Matrix& skeletonToWorld, const Paint& paint) const {
    if (!Data()) return;
    const std::vector<Placement> placements = PlaceAll(state);
    for (size_t i = 0; i < placements.size(); ++i) {
        const SkeletonPart& part = Data()->Parts()[i];
        if (!part.Image) continue;
        const Placement& placement = placements[i];
        const Vector2 size = part.Image->Bounds().Size();
        // Puts the pivot at the origin, about which the part turns: size 100 by 40 with pivot
        // (0.5, 0.5) spans (-50, -20) to (50, 20).
        const Vector2 corner = -Vector2::Scale(size, part.Pivot);
        painter.SetTransform(skeletonToWorld * placement.ToSkeleton);
        painter.DrawSprite(*part.Image, Rect::FromMinMax(corner, corner + size),
                           paint.Tinted(Color().WithAlpha(placement.Alpha)));
    }
}
