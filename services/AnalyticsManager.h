#pragma once

#include <string>

#include "core/SingletonComponent.h"

// One operation per analytics event or user property, named like it. Nothing is sent yet.
class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
public:
    bool FetchRemoteConfigSuccess = false;
    bool FetchRemoteConfigDone = false;

    // There is no remote configuration yet, so its fetch is over at once.
    void Init() { FetchRemoteConfigDone = true; }

    void coins_earn(const std::string& /*placement*/, const std::string& /*claim_type*/, int /*value*/) {}
    void coins_spend(const std::string& /*placement*/, const std::string& /*spend_type*/, int /*value*/) {}
    void booster_earn(const std::string& /*placement*/, const std::string& /*booster_name*/,
                      const std::string& /*claim_type*/, int /*value*/) {}
    void booster_spend(const std::string& /*placement*/, const std::string& /*booster_name*/, int /*value*/) {}

    void user_retention() {}
};
