#pragma once

#include "core/SingletonComponent.h"

namespace HomeFeatures::DailyQuest {

// The rules of the daily quest. It does nothing yet.
class DailyQuestManager : public SingletonComponent<DailyQuestManager> {
public:
    void OnNewDay() {}
};

}  // namespace HomeFeatures::DailyQuest
