#pragma once

#include <vector>

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// Stands in for a phone's vibration motor: it only keeps a log of what would have been felt.
namespace Haptics {

// On at first. While it is off, `Trigger` does nothing.
bool Enabled();
void SetEnabled(bool enabled);
void Trigger(HapticType type);

// The haptics triggered in this run, oldest first.
const std::vector<HapticType>& Triggered();

}  // namespace Haptics
