#include "scenes/kit/ProgressBar.h"

#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

namespace {

constexpr float RimPerHeight = 0.14f;
constexpr float FontSizePerHeight = 0.58f;

}  // namespace

ProgressBar Kit::AddProgressBar(Component& parent, Vector2 position, float fillWidth, Vector2 anchor, float height) {
    const float rim = height * RimPerHeight;
    Image& track = AddImage(parent, Arts::BarTrack, At(position, {fillWidth + 2 * rim, height}, anchor));
    const Placement inside = At({rim, 0}, {fillWidth, height - 2 * rim}, Anchor::Left).WithPivot(Anchor::Left);
    Image& fill = AddImage(track, Arts::BarFill, inside);
    return {track, fill, AddOutlinedText(track, "", Stretch(), height * FontSizePerHeight)};
}
