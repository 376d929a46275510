#pragma once

#include <vector>

#include "home/rewards/RewardArranger.h"

namespace Dravik::Toolkit {

// The rewards on a circle, the first at the top (or on the left when there are two), each popping up from nothing.
class Circle final : public RewardArranger {
public:
    // Set by the scene builder.
    float duration = 0.4f;
    Vector2 center;
    std::vector<float> radiuses;  // entry n - 1 is the radius for n rewards

    void Init(std::vector<RectTransform*> rects) override;
    void Play() override;

private:
    Vector3 PositionOf(int index, int count, float radius) const;
    float RadiusFor(int count) const;
};

}  // namespace Dravik::Toolkit
