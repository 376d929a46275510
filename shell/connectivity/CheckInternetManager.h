#pragma once

#include "core/SingletonComponent.h"

// Whether the device has a network, by the platform's word alone: no request is sent.
class CheckInternetManager final : public SingletonComponent<CheckInternetManager> {
public:
    // Raised with the new availability, while polling.
    Event<bool> OnNetworkStatusChanged;

    // Set by the scene builder.
    bool isContinuousCheck = false;
    float checkInterval = 1;

    // Starts polling when the check is continuous.
    void Init();
    bool IsInternetAvailable() const;
    // The connectivity configuration asks for a network before a level starts, and there is none.
    bool IsPlayHeld() const;

private:
    Routine CheckRoutine();

    bool status = false;
};
