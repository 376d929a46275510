#include "platform/animation/SkeletonPlayer.h"

namespace {

struct Placement {
    Matrix ToSkeleton;
    float Alpha = 1;
};

Placement Place(const AnimationState& state, const SkeletonPart* part) {
    if (!part) return {};
    const Placement parent = Place(state, state.Data()->ParentOf(*part));
    const PartPose pose = state.PoseOf(part->Name);
    const Matrix local =
        Matrix::TRS(part->Position + Vector2(pose.X, pose.Y), {0, 0, pose.Rotation}, {pose.ScaleX, pose.ScaleY, 1});
    return {parent.ToSkeleton * local, parent.Alpha * Mathf::Clamp01(pose.Alpha)};
}

}  // namespace

float SkeletonPlayer::DurationOf(std::string_view animation) const {
    const AnimationClip* clip = Data() ? Data()->FindAnimation(animation) : nullptr;
    return clip ? clip->Duration : 0;
}

void SkeletonPlayer::DrawParts(Painter& painter, const Matrix& skeletonToWorld, const Paint& paint) const {
    if (!Data()) return;
    for (const SkeletonPart& part : Data()->Parts()) {
        if (!part.Image) continue;
        const Placement placement = Place(state, &part);
        const Vector2 size = part.Image->Bounds().Size();
        const Vector2 corner = -Vector2::Scale(size, part.Pivot);
        painter.SetTransform(skeletonToWorld * placement.ToSkeleton);
        painter.DrawSprite(*part.Image, Rect::FromMinMax(corner, corner + size),
                           paint.Tinted(Color().WithAlpha(placement.Alpha)));
    }
}
