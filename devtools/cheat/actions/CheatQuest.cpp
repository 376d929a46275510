/*
 * Casts the dropdown's index straight to a quest type, so the order of the options decides which
 * quest is meant. A type without a configuration gets a warning and changes nothing.
 */
#include "devtools/cheat/actions/CheatQuest.h"

#include "core/utils/EnumExtensions.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "platform/log.h"
#include "platform/ui.h"

using namespace HomeFeatures::DailyQuest;

void CheatQuest::Execute() {
    const auto type = static_cast<QuestType>(dropdown->Value());
    const QuestConfig* config = DailyQuestConf::Ins().QuestConfigDict.Find(type);
    if (!config) {
        Log::Warning("The quest cheat finds no quest of type " + EnumExtensions::GetDescription(type));
        return;
    }
    // The full target is passed without a look at the progress already made.
    DailyQuestManager::Ins()->DoQuest(type, config->Target);
}
