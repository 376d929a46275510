#pragma once

#include <string>

#include "core/records/PrefBase.h"
#include "platform/datetime.h"

namespace HomeFeatures::DailyReward {

// Today's claims. The ready times are kept as the date-time layer's fixed-culture text, so no change of the device's
// language moves them.
class DailyRewardPref : public PrefBase<DailyRewardPref> {
public:
    static constexpr const char* FullName = "HomeFeatures.DailyReward.DailyRewardPref";

    int FreeClaimedCount = 0;
    std::string nextFreeTime = DateTime::MinValue().ToString();
    std::string nextAdTime = DateTime::MinValue().ToString();
    int AdRewardIndex = 0;  // the next rung of the advert ladder

    // Unreadable text reads as the minimum date, so that reward is ready; the first such read is logged.
    DateTime NextFreeTime() const;
    void SetNextFreeTime(DateTime time) { nextFreeTime = time.ToString(); }
    DateTime NextAdTime() const;
    void SetNextAdTime(DateTime time) { nextAdTime = time.ToString(); }

    void Members(auto& visit) {
        visit("FreeClaimedCount", FreeClaimedCount);
        visit("nextFreeTime", nextFreeTime);
        visit("nextAdTime", nextAdTime);
        visit("AdRewardIndex", AdRewardIndex);
    }

private:
    DateTime ReadTime(const std::string& text, const char* name) const;

    mutable bool isBadTimeLogged = false;
};

}  // namespace HomeFeatures::DailyReward

extern template class PrefBase<HomeFeatures::DailyReward::DailyRewardPref>;
