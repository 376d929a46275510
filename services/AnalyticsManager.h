#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "platform/analytics.h"
#include "play/level/LoseType.h"
#include "services/ImpressionData.h"

// The analytics sink: one operation per event or user property, named like it. Events logged before the SDK is
// ready wait in a queue; user properties set before then are dropped. A development build sends neither.
// It also fetches and applies the remote configuration, once per run (AnalyticsRemoteConfig.cpp).
class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
public:
    struct CachedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    // Set by the fetch and never cleared; tests that leave the fetch out set them.
    bool FetchRemoteConfigSuccess = false;  // fetched, activated and applied
    bool FetchRemoteConfigDone = false;     // over, whatever the outcome

    // Waits for the network and the SDK's dependency check, then fetches the remote configuration and sends the queue.
    void Init();
    // The SDK passed its dependency check; never undone in the run.
    bool IsReady() const { return ready; }

    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);
    // Sends the queued events, oldest first.
    void LogCachedEvents();
    size_t CachedEventCount() const { return cachedEvents.size(); }

    void FetchRemoteConfig();
    // The six remote keys in their order. The first that cannot be read is logged and ends the apply.
    void ApplyRemoteConfigData();
    static std::string GetString(const std::string& key);
    // These throw when the value is not of their kind or does not fit it.
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);  // finite
    static bool GetBool(const std::string& key);

    void level_start(bool af_win);
    void level_complete(int duration_complete, int passed_sticker);
    void level_fail(int duration_fail, LoseType lose_type, int passed_sticker, const std::string& id_items_lose,
                    int stage);
    void checkpoint_start();
    void checkpoint_end(int duration);
    void coins_earn(const std::string& placement, const std::string& claim_type, int value);
    void coins_spend(const std::string& placement, const std::string& spend_type, int value);
    void booster_earn(const std::string& placement, const std::string& booster_name, const std::string& claim_type,
                      int value);
    void booster_spend(const std::string& placement, const std::string& booster_name, int value);
    void unlock_premium(const std::string& sticker_id, const std::string& claim_type, int total_playtime,
                        int unlock_cost);

    void ad_inter_load();
    void ad_inter_click();
    void ad_inter_show();
    void ad_inter_fail(const std::string& errormsg);
    void ads_inter_exit();
    void ads_reward_click(const std::string& button_name, const std::string& placement);
    void ads_reward_show(const std::string& button_name, const std::string& placement);
    void ads_reward_complete(const std::string& button_name, const std::string& placement);
    void ads_reward_fail(const std::string& button_name, const std::string& placement, const std::string& errormsg);
    // "ad_impression", then "ad_impression_vesk" with the same parameters.
    void LogAdRevenue(const ImpressionData& impression);

    void Level();
    void ads_inter_count();
    void ads_reward_count();
    // Sets "user_retention" once the game clock is established.
    void user_retention();

private:
    Routine InitRoutine();
    Routine user_retention_routine();
    Routine last_time_play_routine();
    void LogAdEvent(const std::string& name, const std::string& button_name, const std::string& placement,
                    const std::string* errormsg = nullptr);
    void OnFetchEnded(bool isCompleted);
    void OnActivated();

    std::optional<DependencyStatus> dependencyStatus;  // the SDK's answer, once it came
    bool ready = false;
    std::deque<CachedEvent> cachedEvents;  // unbounded: nothing is dropped before the SDK is ready
};
