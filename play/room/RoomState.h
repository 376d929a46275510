#pragma once

#include <memory>
#include <vector>

#include "core/records/SerializedDictionary.h"

// The saved progress of one room.
struct RoomState {
    bool IsPremium = false;                     // the premium stage has been entered
    int CurrentStageIndex = 0;                  // the stage count once every stage is done
    int TotalStuckCount = 0;                    // of the base stages, or of the premium stage once entered
    int TotalStickerCount = 0;                  // likewise
    std::vector<int> CompletedStageStickerIds;  // positions in the current stage's flat list, in placement order
    std::vector<int> CompletedStageOptionIds;   // for each, the position of the sticker that led the tray option

    void Reset() { *this = {}; }
    bool CanContinue() const { return CurrentStageIndex > 0 || !CompletedStageStickerIds.empty(); }

    void Members(auto& visit) {
        visit("IsPremium", IsPremium);
        visit("CurrentStageIndex", CurrentStageIndex);
        visit("TotalStuckCount", TotalStuckCount);
        visit("TotalStickerCount", TotalStickerCount);
        visit("CompletedStageStickerIds", CompletedStageStickerIds);
        visit("CompletedStageOptionIds", CompletedStageOptionIds);
    }
};

// By room Id. The states are shared because the room goes on using its own after the entry is removed.
using RoomStateDict = SerializedDictionary<int, std::shared_ptr<RoomState>>;
