#pragma once

#include "core/records/PrefBase.h"

namespace HomeFeatures::DailyLogin {

// Where the player is in the login calendar and what today has given.
class DailyLoginPref : public PrefBase<DailyLoginPref> {
public:
    static constexpr const char* FullName = "HomeFeatures.DailyLogin.DailyLoginPref";

    bool IsTodaySuggested = false;  // the popup has opened by itself today
    int TodayCollectState = 0;      // shares collected today: 0, 1, or 2 for done
    int CollectIndex = 0;           // the current day card, 0 to 6

    void Members(auto& visit) {
        visit("IsTodaySuggested", IsTodaySuggested);
        visit("TodayCollectState", TodayCollectState);
        visit("CollectIndex", CollectIndex);
    }
};

}  // namespace HomeFeatures::DailyLogin
