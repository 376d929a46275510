#pragma once

#include "core/Singleton.h"
#include "services/ImpressionData.h"

// One operation per install-attribution event, named like it. Nothing is sent yet.
class AttributionManager : public Singleton<AttributionManager> {
public:
    void af_first_open() {}
    void af_level_start(int /*level*/) {}
    void af_level_achieved() {}
    void af_inters_api_called() {}
    void af_inters_ad_eligible() {}
    void af_inters_displayed() {}
    void af_rewarded_api_called() {}
    void af_rewarded_ad_eligible() {}
    void af_rewarded_displayed() {}
    void af_rewarded_ad_completed() {}
    void LogAdRevenue(const ImpressionData& /*impression*/) {}
};
