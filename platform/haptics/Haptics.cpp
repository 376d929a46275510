/*
 * Keeps the switch and the log together in one record per run; switching off stops new entries but
 * leaves the earlier ones readable.
 */
#include "platform/haptics/Haptics.h"

#include "platform/engine.h"

namespace Haptics {
namespace {

struct Motor {
    bool Enabled = true;
    std::vector<HapticType> Triggered;
};

}  // namespace

bool Enabled() { return RunState<Motor>().Enabled; }

void SetEnabled(bool enabled) { RunState<Motor>().Enabled = enabled; }

void Trigger(HapticType type) {
    if (Enabled()) RunState<Motor>().Triggered.push_back(type);
}

const std::vector<HapticType>& Triggered() { return RunState<Motor>().Triggered; }

}  // namespace Haptics
