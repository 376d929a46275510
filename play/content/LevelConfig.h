#pragma once

#include <vector>

// One position of the level order.
struct LevelConfig {
    int Id = 0;        // of the room played here
    int Duration = 0;  // seconds

    void Members(auto& visit) {
        visit("Id", Id);
        visit("Duration", Duration);
    }
};

// The level order: entry i is level index i.
struct LevelConfigArray {
    std::vector<LevelConfig> LevelConfigs;

    void Members(auto& visit) { visit("LevelConfigs", LevelConfigs); }
};
