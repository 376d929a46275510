/*
 * Sends game events and user properties to the analytics SDK, filling in level, day, retries and
 * ad placement from the game's state at the moment of the call. Init starts a routine that waits
 * for the network, then for the SDK's dependency check; on success it sets ready, starts the
 * remote configuration fetch and sends the queued events. The event methods end in LogEvent, the
 * rewarded ad ones by way of LogAdEvent. Properties that depend on the game clock wait for it in
 * routines of their own.
 */
#include "services/AnalyticsManager.h"

#include <cstdio>

#include "core/clock/Times.h"
#include "home/CanvasHome.h"
#include "platform/log.h"
#include "shell/GamePref.h"
#include "shell/connectivity/CheckInternetManager.h"
#include "shell/content/Assets.h"

namespace {

using Parameters = std::vector<AnalyticsParameter>;

// LevelIndex counts from zero and the reports from one: index 4 is sent as "5".
std::string GetLevel() { return std::to_string(GamePref::Ins().LevelIndex + 1); }

// SelectedIndex is stored apart from LevelIndex, so the two helpers can give different levels.
// Level, coin and booster events use this one; checkpoints and the "Level" property use the other.
std::string GetSelectedLevel() { return std::to_string(GamePref::Ins().SelectedIndex + 1); }

int GetDayRetention() { return GamePref::Ins().DayRetention; }

// Adds up two stores of retries for the selected level, both keyed by the level's Id and not by
// its place in the order: 2 in the dictionary and 3 in the array give 5. Without assets or level
// data the answer is 0.
int GetRetry() {
    const GamePref& pref = GamePref::Ins();
    const auto assets = Assets::Ins();
    const LevelData* level = assets ? assets->GetLevelData(pref.SelectedIndex) : nullptr;
    if (!level) return 0;
    const int* retries = pref.RetryCountsDict.Find(level->Id);
    int count = retries ? *retries : 0;
    // The array covers only a limited range of ids, so an id outside it counts from the dictionary
    // alone.
    if (level->Id >= 0 && level->Id < std::ssize(pref.RetryCounts)) count += pref.RetryCounts[level->Id];
    return count;
}

// The home screen's own active flag, which stays on while a level is played over it. Before the Game scene exists
// there is no home screen.
bool IsHome() {
    const auto home = CanvasHome::Ins();
    return home && home->Object().ActiveSelf();
}

// Tests the same flag as GetAdPlacement, so the level and the placement within one event agree.
std::string GetAdLevel() { return IsHome() ? GetLevel() : GetSelectedLevel(); }

std::string GetAdPlacement() { return IsHome() ? "home" : "ingame"; }

// Also false while there is no connectivity manager, so InitRoutine can start before one exists
// and simply goes on waiting.
bool IsOnline() {
    const auto connectivity = CheckInternetManager::Ins();
    return connectivity && connectivity->IsInternetAvailable();
}

// Once this is true Times exists, which the routines waiting for it rely on when they read the
// clock.
bool IsClockEstablished() {
    const auto times = Times::Ins();
    return times && times->IsFetched();
}

// "yyyymmdd" with "mm" the minute: the property has always been sent so.
std::string YearMinuteDay(const DateTime& now) {
    // Minute and day are padded to two digits: minute 7 on day 5 ends the text with "0705".
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", now.Year(), now.Minute(), now.Day());
    return text;
}

}  // namespace

void AnalyticsManager::Init() { StartRoutine(InitRoutine()); }

// The order of the steps matters: the dependency check is not asked for until the network is
// there, and nothing is sent until the check has answered.
Routine AnalyticsManager::InitRoutine() {
    const WaitUntil online(IsOnline);
    co_await online;
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before writing.
    const Ref<AnalyticsManager> self = this;
    Analytics::CheckDependencies([self](DependencyStatus answer) {
        if (self) self->dependencyStatus = answer;
    });
    // The optional tells "no answer yet" from a negative answer; both end the wait only once a
    // value is stored.
    const WaitUntil answered([this] { return dependencyStatus.has_value(); });
    co_await answered;
    // An SDK that cannot run stays silent for the whole run.
    if (*dependencyStatus != DependencyStatus::Available) co_return;

    // Must come before the calls below. Were it still false, ads_inter_exit would put its event
    // into a queue that has just been sent, and the property routines could have their values
    // dropped.
    ready = true;
    FetchRemoteConfig();
    // Sent before the exit event below, so that events from before the SDK was ready keep their
    // place ahead of it.
    LogCachedEvents();
    StartRoutine(user_retention_routine());
    StartRoutine(last_time_play_routine());
    GamePref& pref = GamePref::Ins();
    if (pref.IsInterExit) {
        // Cleared before the event is logged, so one exit is reported once and not again at the
        // next start.
        pref.IsInterExit = false;
        ads_inter_exit();
    }
}

// A queued event keeps the parameters it was given, so its level and retries are those of the
// moment it was logged, not of the moment it is sent.
void AnalyticsManager::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    // Tested before the queue, so a development build does not collect events either.
    if (Application::IsDevelopmentBuild()) return;
    if (ready) {
        Analytics::LogEvent(name, parameters);
    } else {
        cachedEvents.push_back({name, std::move(parameters)});
    }
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (ready && !Application::IsDevelopmentBuild()) Analytics::SetUserProperty(name, value);
}

// Goes straight to the SDK without looking at ready, so it may be called only after the dependency
// check has passed. An empty queue does nothing.
void AnalyticsManager::LogCachedEvents() {
    while (!cachedEvents.empty()) {
        const CachedEvent event = std::move(cachedEvents.front());
        // Taken off the queue before it is sent, so an event cannot be sent twice.
        cachedEvents.pop_front();
        Analytics::LogEvent(event.name, event.parameters);
    }
}

// Started by InitRoutine and by user_retention. The day count is read after the wait, and
// SetUserProperty tests ready only then, so a call made before the SDK was ready still counts if
// the clock comes later.
Routine AnalyticsManager::user_retention_routine() {
    const WaitUntil clockIsEstablished(IsClockEstablished);
    co_await clockIsEstablished;
    SetUserProperty("user_retention", std::to_string(GetDayRetention()));
}

Routine AnalyticsManager::last_time_play_routine() {
    const WaitUntil clockIsEstablished(IsClockEstablished);
    co_await clockIsEstablished;
    SetUserProperty("last_time_play", YearMinuteDay(Times::Ins()->Now()));
}

// The level travels as text, day and retry as numbers, and the flag as the words "True" or
// "False". Keep these kinds when changing the event, as reports read them by name.
void AnalyticsManager::level_start(bool af_win) {
    LogEvent("level_start", {{"level", GetSelectedLevel()},
                             {"day", GetDayRetention()},
                             {"af_win", af_win ? "True" : "False"},
                             {"retry", GetRetry()}});
}

void AnalyticsManager::level_complete(int duration_complete, int passed_sticker) {
    LogEvent("level_complete", {{"level", GetSelectedLevel()},
                                {"duration_complete", duration_complete},
                                {"retry", GetRetry()},
                                {"passed_sticker", passed_sticker}});
}

// The lose type is sent as its description text, not as the number of the enum value.
void AnalyticsManager::level_fail(int duration_fail, LoseType lose_type, int passed_sticker,
                                  const std::string& id_items_lose, int stage) {
    LogEvent("level_fail", {{"level", GetSelectedLevel()},
                            {"duration_fail", duration_fail},
                            {"retry", GetRetry()},
                            {"lose_type", EnumExtensions::GetDescription(lose_type)},
                            {"passed_sticker", passed_sticker},
                            {"id_items_lose", id_items_lose},
                            {"stage", stage}});
}

void AnalyticsManager::checkpoint_start() {
    LogEvent("checkpoint_start", {{"level", GetLevel()}, {"day_retention", GetDayRetention()}});
}

void AnalyticsManager::checkpoint_end(int duration) {
    // The counters are only read here; logging the event does not reset them.
    const CheckPointEndData& counters = GamePref::Ins().CheckPointEndData;
    LogEvent("checkpoint_end", {{"level", GetLevel()},
                                {"retry_level", GetRetry()},
                                {"duration", duration},
                                {"booster_spend", counters.BoosterSpend},
                                {"lose", counters.Lose},
                                {"coin_spend", counters.CoinSpend},
                                {"ads_count", counters.AdsCount},
                                {"day_retention", GetDayRetention()}});
}

void AnalyticsManager::coins_earn(const std::string& placement, const std::string& claim_type, int value) {
    LogEvent("coins_earn",
             {{"level", GetSelectedLevel()}, {"placement", placement}, {"claim_type", claim_type}, {"value", value}});
}

void AnalyticsManager::coins_spend(const std::string& placement, const std::string& spend_type, int value) {
    LogEvent("coins_spend",
             {{"level", GetSelectedLevel()}, {"placement", placement}, {"spend_type", spend_type}, {"value", value}});
}

void AnalyticsManager::booster_earn(const std::string& placement, const std::string& booster_name,
                                    const std::string& claim_type, int value) {
    LogEvent("booster_earn", {{"level", GetSelectedLevel()},
                              {"placement", placement},
                              {"booster_name", booster_name},
                              {"claim_type", claim_type},
                              {"value", value}});
}

void AnalyticsManager::booster_spend(const std::string& placement, const std::string& booster_name, int value) {
    LogEvent(
        "booster_spend",
        {{"level", GetSelectedLevel()}, {"placement", placement}, {"booster_name", booster_name}, {"value", value}});
}

void AnalyticsManager::unlock_premium(const std::string& sticker_id, const std::string& claim_type, int total_playtime,
                                      int unlock_cost) {
    // Logged before LogEvent makes its own test, so this line appears in development builds too.
    Log::Info(sticker_id + claim_type);
    LogEvent("unlock_premium", {{"level", GetSelectedLevel()},
                                {"sticker_id", sticker_id},
                                {"claim_type", claim_type},
                                {"total_playtime", total_playtime},
                                {"unlock_cost", unlock_cost}});
}

// Unlike the other interstitial events, this one carries no level.
void AnalyticsManager::ad_inter_load() { LogEvent("ad_inter_load", {{"placement", GetAdPlacement()}}); }

void AnalyticsManager::ad_inter_click() {
    LogEvent("ad_inter_click", {{"level", GetAdLevel()}, {"placement", GetAdPlacement()}});
}

void AnalyticsManager::ad_inter_show() {
    LogEvent("ad_inter_show", {{"level", GetAdLevel()}, {"placement", GetAdPlacement()}});
}

void AnalyticsManager::ad_inter_fail(const std::string& errormsg) {
    LogEvent("ad_inter_fail", {{"level", GetAdLevel()}, {"placement", GetAdPlacement()}, {"errormsg", errormsg}});
}

// Reports the level stored for the exit, since InitRoutine sends this in a later state of the
// game, when the selected level may be another. The placement is fixed for the same reason.
void AnalyticsManager::ads_inter_exit() {
    LogEvent("ads_inter_exit",
             {{"level", std::to_string(GamePref::Ins().InterExitLevelIndex + 1)}, {"placement", "ingame"}});
}

void AnalyticsManager::ads_reward_click(const std::string& button_name, const std::string& placement) {
    LogAdEvent("ads_reward_click", button_name, placement);
}

void AnalyticsManager::ads_reward_show(const std::string& button_name, const std::string& placement) {
    LogAdEvent("ads_reward_show", button_name, placement);
}

void AnalyticsManager::ads_reward_complete(const std::string& button_name, const std::string& placement) {
    LogAdEvent("ads_reward_complete", button_name, placement);
}

void AnalyticsManager::ads_reward_fail(const std::string& button_name, const std::string& placement,
                                       const std::string& errormsg) {
    LogAdEvent("ads_reward_fail", button_name, placement, &errormsg);
}

// Shared by the four rewarded ad events. Here the placement comes from the caller, while the level
// still follows the home flag through GetAdLevel.
void AnalyticsManager::LogAdEvent(const std::string& name, const std::string& button_name, const std::string& placement,
                                  const std::string* errormsg) {
    Parameters parameters = {{"level", GetAdLevel()}, {"button_name", button_name}, {"placement", placement}};
    // A null pointer leaves the parameter out; an empty message is still sent as a parameter.
    if (errormsg) parameters.emplace_back("errormsg", *errormsg);
    LogEvent(name, std::move(parameters));
}

void AnalyticsManager::LogAdRevenue(const ImpressionData& impression) {
    // Being const, the list is copied into each LogEvent call, so the first event cannot empty it
    // for the second.
    const Parameters parameters = {{"ad_platform", "mediator"},
                                   {"ad_unit_name", impression.AdUnitIdentifier},
                                   {"ad_format", impression.AdFormat},
                                   {"ad_source", impression.NetworkName},
                                   {"placement", impression.Placement},
                                   {"value", impression.Revenue},
                                   {"country_code", impression.CountryCode},
                                   {"currency", "USD"}};
    LogEvent("ad_impression", parameters);
    LogEvent("ad_impression_vesk", parameters);
}

void AnalyticsManager::Level() { SetUserProperty("Level", GetLevel()); }

// Sends the stored count without raising it, so the caller must update GamePref first. The same
// holds for ads_reward_count.
void AnalyticsManager::ads_inter_count() {
    SetUserProperty("ads_inter_count", std::to_string(GamePref::Ins().AdsInterCount));
}

void AnalyticsManager::ads_reward_count() {
    SetUserProperty("ads_reward_count", std::to_string(GamePref::Ins().AdsRewardCount));
}

void AnalyticsManager::user_retention() { StartRoutine(user_retention_routine()); }
