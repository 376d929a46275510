/*
 * Places the rewards unseen at zero scale in Init, then grows them to full size in Play and
 * reports completion. Init must come first, as Play works on the rects it stored.
 */
#include "home/rewards/Circle.h"

#include <cmath>
#include <numbers>

#include "platform/log.h"
#include "platform/tween.h"

namespace Dravik::Toolkit {

void Circle::Init(std::vector<RectTransform*> rects) {
    RewardArranger::Init(std::move(rects));
    const int count = static_cast<int>(Rects().size());
    // A single reward sits in the centre, so no radius is looked up and no warning is logged.
    const float radius = count > 1 ? RadiusFor(count) : 0.0f;
    for (int i = 0; i < count; ++i) {
        RectTransform& rect = *Rects()[i];
        // A pop still running from an earlier show would overwrite the zero scale.
        Tweens::Kill(rect);
        rect.SetLocalScale(Vector3{});
        rect.Object().SetActive(true);
        rect.SetLocalPosition(PositionOf(i, count, radius));
    }
}

void Circle::Play() {
    // With no rewards there is no tween to report the end, so completion is set at once.
    if (Rects().empty()) {
        SetComplete();
        return;
    }
    for (RectTransform* rect : Rects()) {
        const Tween pop = Tweens::Scale(*rect, 1, duration).SetEase(Ease::OutBack);
        // All pops start together and last equally long, so the last one's end stands for all.
        if (rect == Rects().back()) pop.OnComplete([this] { SetComplete(); });
    }
}

Vector3 Circle::PositionOf(int index, int count, float radius) const {
    if (count <= 1) return {center.x, center.y, 0};
    // Angles run anticlockwise: four rewards stand at 90, 180, 270 and 360 degrees, two at 180 and
    // 360.
    const float degrees =
        (count == 2 ? 180.0f : 90.0f) + static_cast<float>(index) * 360.0f / static_cast<float>(count);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians), 0};
}

float Circle::RadiusFor(int count) const {
    // With three radiuses, a count of 3 takes entry 2, while a count of 5 logs the warning and
    // also takes entry 2.
    if (static_cast<int>(radiuses.size()) >= count) return radiuses[count - 1];
    Log::Warning("The reward circle has no radius for " + std::to_string(count) + " rewards; it takes its last one");
    return radiuses.empty() ? 0.0f : radiuses.back();
}

}  // namespace Dravik::Toolkit
