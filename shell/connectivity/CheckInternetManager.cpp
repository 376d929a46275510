/*
 * Polls the platform at a fixed interval and raises the event only when the answer differs from
 * the one kept in status.
 */
#include "shell/connectivity/CheckInternetManager.h"

#include "core/WaitFor.h"
#include "platform/reachability.h"
#include "shell/GamePref.h"

void CheckInternetManager::Init() {
    if (!isContinuousCheck) return;
    // Read before polling starts, so that the first event marks a change and not the initial
    // state.
    status = IsInternetAvailable();
    StartRoutine(CheckRoutine());
}

bool CheckInternetManager::IsInternetAvailable() const { return Reachability::IsReachable(); }

bool CheckInternetManager::IsPlayHeld() const {
    const auto& conf = GamePref::Ins().CachedCheckInternetConf;
    // Without a cached configuration play is not held.
    return conf && conf->CheckOnPlay && !IsInternetAvailable();
}

Routine CheckInternetManager::CheckRoutine() {
    while (true) {
        co_await WaitFor::Seconds(checkInterval);
        if (IsInternetAvailable() == status) continue;
        status = !status;
        OnNetworkStatusChanged.Invoke(status);
    }
}
