/*
 * Turns the wheel to a random segment of the given group. Spin returns the routine's handle, so a
 * caller can wait for the stop.
 */
#include "home/features/lucky_spin/FortuneWheel.h"

#include "platform/random.h"
#include "platform/tween.h"

namespace HomeFeatures::LuckySpin {

int FortuneWheel::Group::Random() const {
    // The size is passed as the upper bound, which Range must exclude for the index to be valid.
    return Indexes.empty() ? 0 : Indexes[Random::Range(0, static_cast<int>(Indexes.size()))];
}

RoutineHandle FortuneWheel::Spin(int groupIndex) { return StartRoutine(SpinRoutine(groupIndex)); }

float FortuneWheel::TargetAngle(int segment) const {
    // Segment 3 of 8 with 5 turns gives (0.375 + 5) * 360 = 1935 degrees, which rests at 135.
    return (static_cast<float>(segment) / static_cast<float>(pieces) + static_cast<float>(spinCount)) * 360.0f;
}

Routine FortuneWheel::SpinRoutine(int groupIndex) {
    const int segment = groupIndex >= 0 && groupIndex < std::ssize(groups) ? groups[groupIndex].Random() : 0;
    const Tween turn = Tweens::LocalRotate(*wheelRt, {0, 0, TargetAngle(segment)}, spinDuration, RotateMode::Beyond360)
                           .SetEase(Ease::InOutCubic);
    // A named wait: the compiler destroys a temporary's captures twice across the suspension.
    const WaitWhile turning([turn] { return turn.IsActive(); });
    co_await turning;
}

}  // namespace HomeFeatures::LuckySpin
