#include "shell/connectivity/CheckInternetManager.h"

#include "core/WaitFor.h"
#include "platform/reachability.h"

void CheckInternetManager::Init() {
    if (!isContinuousCheck) return;
    status = IsInternetAvailable();
    StartRoutine(CheckRoutine());
}

bool CheckInternetManager::IsInternetAvailable() const { return Reachability::IsReachable(); }

Routine CheckInternetManager::CheckRoutine() {
    while (true) {
        co_await WaitFor::Seconds(checkInterval);
        if (IsInternetAvailable() == status) continue;
        status = !status;
        OnNetworkStatusChanged.Invoke(status);
    }
}
