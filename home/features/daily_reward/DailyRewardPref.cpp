/*
 * Turns the stored text of the two ready times into dates. Both getters go through ReadTime, so
 * they share one fallback and one log flag.
 */
#include "home/features/daily_reward/DailyRewardPref.h"

#include <utility>

#include "core/clock/DateTimeExtensions.h"
#include "core/clock/Times.h"
#include "platform/log.h"
#include "platform/text.h"

// Pairs with the header's extern template, so the base's code is instantiated in this unit alone.
template class PrefBase<HomeFeatures::DailyReward::DailyRewardPref>;

namespace HomeFeatures::DailyReward {

DateTime DailyRewardPref::NextFreeTime() const { return ReadTime(nextFreeTime, "nextFreeTime"); }

DateTime DailyRewardPref::NextAdTime() const { return ReadTime(nextAdTime, "nextAdTime"); }

DateTime DailyRewardPref::ReadTime(const std::string& text, const char* name) const {
    const DateTime time = DateTimeExtensions::ToDateTime(text, Times::ClockInUse());
    // The minimum date itself is what a fresh record holds.
    const bool isUnreadable = time == DateTime::MinValue() && text != DateTime::MinValue().ToString();
    // The exchange runs only for unreadable text, so a good read leaves the flag unset. After one
    // bad time is logged, the other stays silent.
    if (isUnreadable && !std::exchange(isBadTimeLogged, true)) {
        Log::Error(Format("{0}: the stored {1} '{2}' is not a time; the reward is ready (a time lies {3})", FullName,
                          name, text, DateTimeExtensions::PlausibleRange()));
    }
    return time;
}

}  // namespace HomeFeatures::DailyReward
