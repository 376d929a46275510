/*
 * Keeps one flag in RunState that changes only through SetReachable; nothing here probes a
 * network.
 */
#include "platform/reachability/Reachability.h"

#include "platform/engine.h"

namespace {

struct Network {
    bool isReachable = true;
};

}  // namespace

bool Reachability::IsReachable() { return RunState<Network>().isReachable; }

void Reachability::SetReachable(bool isReachable) { RunState<Network>().isReachable = isReachable; }
