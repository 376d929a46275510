#pragma once

#include "core/SingletonComponent.h"
#include "play/content/RoomData.h"

// One attempt at a level. So far it only holds what the board reads; it loads nothing and offers nothing yet.
class LevelManager final : public SingletonComponent<LevelManager> {
public:
    // Set by the scene builder.
    Transform* holder = nullptr;

    // The parent of the stick effects and their stars.
    Transform* Holder() const { return holder; }
    const RoomDataPtr& CurrentRoomData() const { return currentRoomData; }
    void SetCurrentRoomData(RoomDataPtr value) { currentRoomData = std::move(value); }
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool value) { isReplay = value; }
    bool IsUpgrade() const { return isUpgrade; }
    void SetIsUpgrade(bool value) { isUpgrade = value; }
    bool IsTimerStarted() const { return isTimerStarted; }
    void SetIsTimerStarted(bool value) { isTimerStarted = value; }
    bool IsWin() const { return isWin; }

    // Every base stage is done.
    void WinLevel() { isWin = true; }
    // The end of play.
    void CompleteLevel();

private:
    RoomDataPtr currentRoomData;
    bool isReplay = false;
    bool isUpgrade = false;
    bool isTimerStarted = false;
    bool isWin = false;
};
