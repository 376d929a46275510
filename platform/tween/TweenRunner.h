#pragma once

#include <vector>

#include "platform/tween/Timeline.h"

// Owns the run's tweens and steps them once per frame, in creation order. Private to the tween library.
class TweenRunner {
public:
    TweenRunner();

    std::weak_ptr<Timeline> Add(std::shared_ptr<Timeline> tween);
    // The live tweens, outside any sequence, that pass the test.
    std::vector<Tween> Select(const std::function<bool(const Timeline&)>& test) const;

private:
    void Step();

    std::vector<std::shared_ptr<Timeline>> tweens;
};
