#pragma once

#include <string>

// What an automatic run came to.
struct AutoplayReport {
    int LevelsAsked = 0;
    int LevelsWon = 0;
    int StickersPlaced = 0;
    int Coins = 0;
    int Tickets = 0;
    int Hints = 0;
    std::string Failure;       // why the run ended early, or why its progress is lost; empty when neither
    bool IsSaved = true;       // the quit's save wrote everything
    bool IsSavedOnce = false;  // a save of the run wrote the store, so only what came after the last one is lost

    // Holds no times, so that two runs with one seed give the same text.
    std::string Summary(const std::string& dataFolder) const;
};
