#pragma once

// The numbers are stored in configuration and are the slots of the reward show.
enum class RewardType {
    None = -1,
    Coin = 0,
    UnlimitedLife = 1,
    Booster1 = 2,  // the hint
    Booster2 = 3,
    Booster3 = 4,
    Ticket = 5,
    QuestXP = 6,
    FreeSpin = 7,
};
