/*
 * Builds a track with a fill and a centred label on it, and wires such a bar to the component that
 * shows a room's progress.
 */
#include "scenes/kit/ProgressBar.h"

#include "play/screen/Progress.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

namespace {

constexpr float RimPerHeight = 0.14f;
constexpr float FontSizePerHeight = 0.58f;
constexpr float RoomBarHeight = 48.0f;

}  // namespace

ProgressBar Kit::AddProgressBar(Component& parent, Vector2 position, float fillWidth, Vector2 anchor, float height) {
    // A height of 56 gives a rim of 7.84, so the fill is 40.32 high and the track 15.68 wider than
    // it.
    const float rim = height * RimPerHeight;
    Image& track = AddImage(parent, Arts::BarTrack, At(position, {fillWidth + 2 * rim, height}, anchor));
    // The pivot on the left end keeps that end in place when the fill's width changes.
    const Placement inside = At({rim, 0}, {fillWidth, height - 2 * rim}, Anchor::Left).WithPivot(Anchor::Left);
    Image& fill = AddImage(track, Arts::BarFill, inside);
    return {track, fill, AddOutlinedText(track, "", Stretch(), height * FontSizePerHeight)};
}

Progress& Kit::AddRoomProgress(Component& parent, Vector2 position, Vector2 anchor) {
    // The component comes first because the bar's width is read from it. `bar` is a local, but its
    // members are references, so the addresses taken from it stay good after it is gone.
    auto& progress = AddRect(parent, "Progress", At(position, 0.0f, anchor)).Object().AddComponent<Progress>();
    const ProgressBar bar = AddProgressBar(progress, {}, progress.progressBarWidth, Anchor::Center, RoomBarHeight);
    progress.progressText = &bar.Text;
    progress.progressTransform = &bar.Fill.GetRectTransform();
    return progress;
}
