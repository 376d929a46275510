#pragma once

// What the player used up on the way to clearing a new level, for the checkpoint analytics.
struct CheckPointEndData {
    int BoosterSpend = 0;
    int Lose = 0;
    int CoinSpend = 0;
    int AdsCount = 0;

    void Reset() { *this = {}; }
};
