#pragma once

#include "core/SingletonComponent.h"
#include "home/features/daily_quest/QuestType.h"

namespace HomeFeatures::DailyQuest {

// The rules of the daily quest. It does nothing yet.
class DailyQuestManager : public SingletonComponent<DailyQuestManager> {
public:
    void Init() {}
    void OnNewDay() {}
    void DoQuest(QuestType /*type*/, int /*amount*/) {}
};

}  // namespace HomeFeatures::DailyQuest
