#pragma once

#include "core/records/ConfBase.h"
#include "play/content/LevelConfig.h"

// The game's tuning and its level order. Level numbers here count from 1.
class GameConf : public ConfBase<GameConf> {
public:
    int TicketLevel = 3;   // its first win offers the free ticket
    int DropBoxLevel = 8;  // the drop box is offered from here on
    int ReviveDuration = 0;
    int WinCoinReward = 20;
    int DownloadLevelReward = 2;  // coins per downloaded level
    float SnapDistance = 1;       // a sticker dropped nearer than this to its target sticks; world units
    ::LevelConfigArray LevelConfigArray;

    // The entry at a level index; nothing outside the level order.
    const LevelConfig* FindLevelConfig(int index) const;
    // In seconds; 300 outside the level order.
    float GetLevelDuration(int index) const;
    float GetCurrentLevelDuration() const;

    void Members(auto& visit) {
        visit("TicketLevel", TicketLevel);
        visit("DropBoxLevel", DropBoxLevel);
        visit("ReviveDuration", ReviveDuration);
        visit("WinCoinReward", WinCoinReward);
        visit("DownloadLevelReward", DownloadLevelReward);
        visit("SnapDistance", SnapDistance);
        visit("LevelConfigArray", LevelConfigArray);
    }
};
