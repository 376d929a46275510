#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "play/level/LoseType.h"
#include "services/ImpressionData.h"

// One operation per analytics event or user property, named like it. Nothing is sent yet.
class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
public:
    bool FetchRemoteConfigSuccess = false;
    bool FetchRemoteConfigDone = false;

    // There is no remote configuration yet, so its fetch is over at once.
    void Init() { FetchRemoteConfigDone = true; }

    void level_start(bool /*af_win*/) {}
    void level_complete(int /*duration_complete*/, int /*passed_sticker*/) {}
    void level_fail(int /*duration_fail*/, LoseType /*lose_type*/, int /*passed_sticker*/,
                    const std::string& /*id_items_lose*/, int /*stage*/) {}
    void checkpoint_start() {}
    void checkpoint_end(int /*duration*/) {}
    void coins_earn(const std::string& /*placement*/, const std::string& /*claim_type*/, int /*value*/) {}
    void coins_spend(const std::string& /*placement*/, const std::string& /*spend_type*/, int /*value*/) {}
    void booster_earn(const std::string& /*placement*/, const std::string& /*booster_name*/,
                      const std::string& /*claim_type*/, int /*value*/) {}
    void booster_spend(const std::string& /*placement*/, const std::string& /*booster_name*/, int /*value*/) {}
    void unlock_premium(const std::string& /*sticker_id*/, const std::string& /*claim_type*/, int /*total_playtime*/,
                        int /*unlock_cost*/) {}

    void ad_inter_load() {}
    void ad_inter_click() {}
    void ad_inter_show() {}
    void ad_inter_fail(const std::string& /*errormsg*/) {}
    void ads_inter_exit() {}
    void ads_reward_click(const std::string& /*button_name*/, const std::string& /*placement*/) {}
    void ads_reward_show(const std::string& /*button_name*/, const std::string& /*placement*/) {}
    void ads_reward_complete(const std::string& /*button_name*/, const std::string& /*placement*/) {}
    void ads_reward_fail(const std::string& /*button_name*/, const std::string& /*placement*/,
                         const std::string& /*errormsg*/) {}
    void LogAdRevenue(const ImpressionData& /*impression*/) {}

    void Level() {}
    void ads_inter_count() {}
    void ads_reward_count() {}
    void user_retention() {}
};
