#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "play/level/LoseType.h"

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

    void Level() {}
    void user_retention() {}
};
