/*
 * Drives the rim lights with one endless routine at a time. Idle and Rotate each swap the running
 * routine through Replace, which stops the old one first so that two patterns never switch the
 * same lights.
 */
#include "home/features/lucky_spin/BorderAnimation.h"

#include <algorithm>

#include "core/WaitFor.h"

namespace HomeFeatures::LuckySpin {

void BorderAnimation::Idle() { Replace(IdleRoutine()); }

void BorderAnimation::Rotate() { Replace(RotateRoutine()); }

void BorderAnimation::Replace(Routine routine) {
    StopRoutine(currentRoutine);
    currentRoutine = StartRoutine(std::move(routine));
}

Routine BorderAnimation::IdleRoutine() {
    // Phase 0 lights places 0, 2, 4 and phase 1 lights 1, 3, 5.
    for (int phase = 0;; phase = 1 - phase) {
        for (size_t at = 0; at < onGos.size(); ++at) {
            if (onGos[at]) onGos[at]->SetActive(static_cast<int>(at % 2) == phase);
        }
        co_await WaitFor::Seconds(idleInterval);
    }
}

Routine BorderAnimation::RotateRoutine() {
    const int count = static_cast<int>(onGos.size());
    // Without lights the modulo below would divide by zero.
    if (count == 0) co_return;
    std::vector<int> lit;
    for (int position = 0; position < rotateEnableCount; ++position) lit.push_back(position);
    for (;;) {
        for (int at = 0; at < count; ++at) {
            if (onGos[at]) onGos[at]->SetActive(std::ranges::count(lit, at) > 0);
        }
        co_await WaitFor::Seconds(rotateInterval);
        // With 12 lights and 3 lit, 9, 10, 11 becomes 10, 11, 0.
        for (int& position : lit) position = (position + 1) % count;
    }
}

}  // namespace HomeFeatures::LuckySpin
