#pragma once

#include "core/records/PrefBase.h"

namespace HomeFeatures::LuckySpin {

// The spins the player has earned and not used.
class SpinPref : public PrefBase<SpinPref> {
public:
    static constexpr const char* FullName = "HomeFeatures.LuckySpin.SpinPref";

    bool IsFirstSpin = true;
    int LevelCount = 0;  // cleared levels towards the next earned spin, never capped
    int FreeSpinCount = 1;

    void Members(auto& visit) {
        visit("IsFirstSpin", IsFirstSpin);
        visit("LevelCount", LevelCount);
        visit("FreeSpinCount", FreeSpinCount);
    }
};

}  // namespace HomeFeatures::LuckySpin
