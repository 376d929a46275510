#pragma once

#include "core/SingletonComponent.h"

namespace HomeFeatures::DailyLogin {

// The rules of the daily login. It does nothing yet.
class DailyLoginManager : public SingletonComponent<DailyLoginManager> {
public:
    void OnNewDay() {}
    bool IsDailySuggest() const { return false; }
    void OnDailySuggestComplete() {}
};

}  // namespace HomeFeatures::DailyLogin
