#pragma once

#include <memory>
#include <vector>

#include "platform/tasks.h"
#include "platform/ui.h"

namespace Dravik::Toolkit {

// Lays out the rewards of a show and brings them in.
class RewardArranger {
public:
    virtual ~RewardArranger() = default;

    // True once the rewards stand in place.
    const Wait& WaitUntilComplete() const { return *waitUntilComplete; }
    bool IsComplete() const { return isComplete; }

    // The rectangles are those of the show's rewards, in the order they were added.
    virtual void Init(std::vector<RectTransform*> rects);
    virtual void Play() = 0;

protected:
    const std::vector<RectTransform*>& Rects() const { return rts; }
    void SetComplete() { isComplete = true; }

private:
    bool isComplete = false;
    std::vector<RectTransform*> rts;
    std::unique_ptr<WaitUntil> waitUntilComplete;
};

}  // namespace Dravik::Toolkit
