#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "home/features/daily_quest/QuestType.h"
#include "home/rewards/RewardConfig.h"

namespace HomeFeatures::DailyQuest {

// The rules of the daily quests and of the weekly XP track. Everything reports progress through `DoQuest`.
// On a tuning that breaks its rules it stays idle: no progress, no grant, no badge.
class DailyQuestManager : public SingletonComponent<DailyQuestManager> {
public:
    // At start-up: grants the tiers already reached. Names a broken tuning once.
    void Init();
    // Progress, held at the quest's target. Unconfigured and claimed quests ignore it.
    void DoQuest(QuestType type, int amount);
    // Claims a quest and grants its rewards. Claimed and unconfigured quests give nothing.
    void CollectReward(QuestType type);
    void CollectReward(const std::vector<RewardConfig>& rewards);
    void CollectReward(const RewardConfig& reward);
    // XP, held at the last tier's milestone.
    void CollectXP(int amount);
    // Grants, in order and once a week, the tiers that the XP has reached.
    void CollectXPReward();
    // Grants yesterday's tiers, restarts the quests and, once its end has passed, the week; today's login counts.
    void OnNewDay();
    // Quests complete and not claimed. Gives every configured quest its stored progress.
    int GetNotiCount();
    // Whether the tuning lets the feature run.
    bool IsReady() const;
};

}  // namespace HomeFeatures::DailyQuest
