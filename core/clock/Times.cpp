/*
 * Establishes one clock, from the device or from the date header of a server's reply, and turns a
 * later date on it into one round of daily resets. FetchTime leads to Establish, directly or
 * through the request, and Establish loads the last handled day; until then the per-frame
 * CheckNewDay returns at once. That day is kept in the preference store, so a date change between
 * two runs is noticed as well.
 */
#include "core/clock/Times.h"

#include "core/clock/DateTimeExtensions.h"
#include "home/features/daily_login/DailyLoginManager.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/text.h"
#include "services/AnalyticsManager.h"
#include "shell/GamePref.h"

namespace {

constexpr const char* LastDateKey = "LastDate";

std::optional<DateTime> ServerTime(const HttpResponse& response) {
    if (!response.Succeeded()) return std::nullopt;
    const auto header = response.Headers.find("date");
    const auto time = header == response.Headers.end() ? std::nullopt : DateTime::ParseRfc1123(header->second);
    if (!time) {
        Log::Error("The time server's reply has no readable date header");
    } else if (!DateTimeExtensions::IsPlausible(*time)) {
        Log::Error(Format("The time server's date '{0}' is not one {1}", header->second,
                          DateTimeExtensions::PlausibleRange()));
        return std::nullopt;
    }
    return time;
}

}  // namespace

DateTime Times::Now() const {
    return isLocalTime || !startupTime ? DeviceClock::Now() : startupTime->AddSeconds(Time::RealtimeSinceStartup());
}

DateTime Times::ClockInUse() {
    const Ref<Times> times = Ins();
    return times ? times->Now() : DeviceClock::Now();
}

RoutineHandle Times::FetchTime() {
    if (!isLocalTime) return StartRoutine(FetchTimeRoutine());
    Establish();
    return {};
}

void Times::CheckNewDay() {
    if (!isFetched) return;
    const DateTime today = Now().Date();
    // A clock that was set back gives an earlier date, and nothing resets until it has passed the
    // last handled day again.
    if (today <= lastDate) return;

    // Comes before the resets, so that a nested call from one of them finds the day already
    // handled and returns.
    SetLastDate(today);
    ++GamePref::Ins().DayRetention;
    HomeFeatures::DailyReward::DailyRewardManager::Ins()->OnNewDay();
    HomeFeatures::DailyLogin::DailyLoginManager::Ins()->OnNewDay();
    HomeFeatures::DailyQuest::DailyQuestManager::Ins()->OnNewDay();
    AnalyticsManager::Ins()->user_retention();
    OnNewDay.Invoke();
    Log::Info("New day triggered!");
}

Routine Times::FetchTimeRoutine() {
    const HttpRequest request{.Url = url, .TimeoutSeconds = timeout, .ReadsBody = false};
    const HttpResponse response = co_await Http::Get(request);
    const std::optional<DateTime> serverTime = ServerTime(response);
    if (serverTime) {
        Log::Info("Fetch time from server successfully");
    } else {
        Log::Warning("Using local time");
    }
    // Stores the moment at which the realtime counter stood at zero: 12:00:00 received at 40 s
    // becomes 11:59:20, and Now gives 12:01:00 at 100 s. After a failed request the device's time
    // is taken once here, in the same way.
    startupTime = serverTime.value_or(DeviceClock::Now()).AddSeconds(-Time::RealtimeSinceStartup());
    Establish();
}

void Times::Establish() {
    // Must be set before the call to CheckNewDay below, which does nothing without it.
    isFetched = true;
    const std::string stored = Prefs::GetString(LastDateKey);
    if (stored.empty()) {
        // With no earlier day to compare against, today is only recorded and no reset runs.
        SetLastDate(Now().Date());
    } else if (const DateTime date = DateTimeExtensions::ToDateTime(stored, Now()); date != DateTime::MinValue()) {
        lastDate = date;
        CheckNewDay();
    } else {
        // `lastDate` stays at the minimum, so the next frame's day change stores a readable one.
        Log::Error(Format("The stored LastDate '{0}' is not a date {1}", stored, DateTimeExtensions::PlausibleRange()));
    }
}

void Times::SetLastDate(DateTime date) {
    lastDate = date;
    Prefs::SetString(LastDateKey, date.ToString());
    Prefs::Save();
}
