#pragma once

#include <vector>

#include "platform/ui.h"

namespace HomeFeatures::LuckySpin {

// The wheel of segments, turned to a segment of the drawn reward set.
class FortuneWheel final : public Component {
public:
    // The segments, from 0 counter-clockwise, that show one reward set.
    struct Group {
        std::vector<int> Indexes;

        // A segment drawn evenly from the group; 0 when it is empty.
        int Random() const;
    };

    // Set by the scene builder.
    RectTransform* wheelRt = nullptr;
    int spinCount = 5;  // whole turns before the stop
    float spinDuration = 2;
    int pieces = 8;
    std::vector<Group> groups;  // by reward set

    // Ends when the wheel has stopped on a segment of that group.
    RoutineHandle Spin(int groupIndex);
    // Where the wheel stops for a segment.
    float TargetAngle(int segment) const;

private:
    Routine SpinRoutine(int groupIndex);
};

}  // namespace HomeFeatures::LuckySpin
