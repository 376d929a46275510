#pragma once

#include "core/SingletonComponent.h"

// Sets the frame rate and multi-touch for the run.
class GameManager final : public SingletonComponent<GameManager> {
public:
    static constexpr int TargetFrameRate = 60;

    bool IsCheatTimer = false;

protected:
    void Awake() override;
};
