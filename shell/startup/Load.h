#pragma once

#include "platform/engine.h"

class LoadProgress;

// The start-up sequence: brings the services up one after another behind the loading bar, then loads the Game scene.
class Load final : public Component {
public:
    // Set by the scene builder.
    LoadProgress* loadProgress = nullptr;

protected:
    void Start() override;

private:
    Routine StartUpRoutine();
    // Holds a new player back until there is a network, when the configuration asks for that.
    Routine ConnectivityGateRoutine();
    Routine WaitAtMostRoutine(float seconds, bool (*isReady)());
    static bool ShowAppOpenAd();
};
