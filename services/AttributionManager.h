#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/attribution.h"
#include "services/ImpressionData.h"

// The install-attribution sink: one operation per event, named like it. A development build sends none of them; the
// revenue report goes out in every build.
class AttributionManager : public Singleton<AttributionManager> {
public:
    void SendEvent(const std::string& name, const AttributionValues& values = {});

    void af_first_open();
    void af_level_start(int level);
    // "af_level_achieved_" with the frontier level, before it is raised.
    void af_level_achieved();
    void af_inters_api_called();
    void af_inters_ad_eligible();
    void af_inters_displayed();
    void af_rewarded_api_called();
    void af_rewarded_ad_eligible();
    void af_rewarded_displayed();
    void af_rewarded_ad_completed();
    // Offered to the game, which sends none of them.
    void af_session_start(const std::string& count);
    void af_tutorial_completed(const std::string& tutId, bool isComplete);
    void af_level_achieved(const std::string& level, int score);

    void LogAdRevenue(const ImpressionData& impression);
};
