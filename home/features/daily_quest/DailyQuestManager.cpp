/*
 * Counts quest progress, pays quest rewards and grants the weekly XP tiers. DoQuest fills a
 * quest's stored progress, CollectReward marks the quest claimed and pays, and a QuestXP reward
 * goes to CollectXP, which only banks it. The tiers themselves are paid by CollectXPReward, which
 * Init and OnNewDay call. Limits come from DailyQuestConf and state from DailyQuestPref.
 */
#include "home/features/daily_quest/DailyQuestManager.h"

#include <algorithm>
#include <cstdint>

#include "core/clock/Times.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "platform/log.h"
#include "shell/GamePref.h"

namespace HomeFeatures::DailyQuest {

namespace {

constexpr const char* Placement = "home_daily_quest";
constexpr const char* ClaimType = "free";
constexpr int DaysPerWeek = 7;

std::string NameOf(RewardType type) { return EnumExtensions::GetDescription(type); }

// value + amount, no higher than top, for any stored value and tuned amount.
int HeldAt(int value, int amount, int top) { return static_cast<int>(std::min<int64_t>(int64_t{value} + amount, top)); }

}  // namespace

void DailyQuestManager::Init() {
    if (const auto problem = DailyQuestConf::Ins().Problem()) {
        Log::Error("[Daily Quest] The tuning cannot be used (" + *problem + "); daily quests are off");
        return;
    }
    CollectXPReward();
}

// Checks the tuning afresh on each call. A true result also means that there is a last tier to
// read.
bool DailyQuestManager::IsReady() const { return !DailyQuestConf::Ins().Problem(); }

void DailyQuestManager::DoQuest(QuestType type, int amount) {
    if (!IsReady()) return;
    const QuestConfig* config = DailyQuestConf::Ins().QuestConfigDict.Find(type);
    if (!config) return;
    QuestData& data = DailyQuestPref::Ins().QuestDataDict[type];
    if (data.IsRewardClaimed) return;
    // Progress 4 plus 3 against a target of 5 is stored as 5. Progress already at or above the
    // target is left as it is.
    if (data.Current < config->Target) data.Current = HeldAt(data.Current, amount, config->Target);
}

void DailyQuestManager::CollectReward(QuestType type) {
    if (!IsReady()) return;
    const QuestConfig* config = DailyQuestConf::Ins().QuestConfigDict.Find(type);
    QuestData* data = DailyQuestPref::Ins().QuestDataDict.Find(type);
    if (!config || !data || data->IsRewardClaimed) return;
    // Marked before the grants, so that a nested claim of the same quest gives nothing.
    data->IsRewardClaimed = true;
    CollectReward(config->Rewards);
}

void DailyQuestManager::CollectReward(const std::vector<RewardConfig>& rewards) {
    for (const RewardConfig& reward : rewards) CollectReward(reward);
}

void DailyQuestManager::CollectReward(const RewardConfig& reward) {
    GamePref& pref = GamePref::Ins();
    switch (reward.Type) {
        case RewardType::Coin: pref.AddCoin(reward.Amount, Placement, ClaimType, true); break;
        case RewardType::Booster1: pref.AddHint(reward.Amount, Placement, ClaimType, false); break;
        case RewardType::Ticket: pref.AddTicket(reward.Amount, Placement, true); break;
        case RewardType::QuestXP: CollectXP(reward.Amount); break;
        case RewardType::FreeSpin: LuckySpin::SpinManager::Ins()->CollectFreeSpin(); break;
        default: Log::Error("Not support reward type: " + NameOf(reward.Type));
    }
}

void DailyQuestManager::CollectXP(int amount) {
    if (!IsReady()) return;
    DailyQuestPref& pref = DailyQuestPref::Ins();
    const int top = DailyQuestConf::Ins().LastTier().XPMilestone;
    // XP stored above the last milestone is kept, not lowered.
    if (pref.CurrentXP >= top) return;
    pref.CurrentXP = HeldAt(pref.CurrentXP, amount, top);
}

void DailyQuestManager::CollectXPReward() {
    if (!IsReady()) return;
    DailyQuestPref& pref = DailyQuestPref::Ins();
    const auto& tiers = DailyQuestConf::Ins().XPRewardConfigs;
    const int last = static_cast<int>(tiers.size()) - 1;
    if (pref.ClaimedRewardIndex >= last) return;
    // A stored index below -1 starts from the first tier all the same.
    for (int i = std::max(pref.ClaimedRewardIndex + 1, 0); i <= last; ++i) {
        // With milestones 50, 120 and 200, 130 XP and nothing claimed, tiers 0 and 1 are granted
        // and the index ends at 1. The XP is read anew for each tier, so XP granted by one tier
        // counts towards the next.
        if (pref.CurrentXP < tiers[i].XPMilestone) break;
        // Stored before the grant, so that a nested call would start from the following tier.
        pref.ClaimedRewardIndex = i;
        CollectReward(tiers[i].RewardConfigs);
    }
}

void DailyQuestManager::OnNewDay() {
    if (!IsReady()) return;
    // Comes before the week's reset, which would wipe the XP that these tiers were earned with.
    CollectXPReward();
    DailyQuestPref& pref = DailyQuestPref::Ins();
    for (auto& [type, data] : pref.QuestDataDict) data = {};

    const DateTime now = Times::Ins()->Now();
    if (pref.EndTime.Time() < now) {
        Log::Info("New week");
        pref.CurrentXP = 0;
        pref.ClaimedRewardIndex = -1;
        const DateTime today = now.Date();
        const int daysPast = (today - pref.EndTime.Time()).Days();
        // Keeps week ends a multiple of seven days apart, however long the player was away. With
        // an end at midnight, 3 days past adds 4 days, 10 days past also adds 4, and 0 or 7 days
        // past adds a full 7.
        pref.EndTime.SetTime(today.AddDays(DaysPerWeek - daysPast % DaysPerWeek));
    }
    // Must follow the reset, or today's login would be cleared with yesterday's progress.
    DoQuest(QuestType::Login, 1);
}

int DailyQuestManager::GetNotiCount() {
    if (!IsReady()) return 0;
    int count = 0;
    for (const auto& [type, config] : DailyQuestConf::Ins().QuestConfigDict) {
        const QuestData& data = DailyQuestPref::Ins().QuestDataDict[type];
        // Progress may exceed the target if the tuning has lowered it since, hence not a test for
        // equality.
        if (data.Current >= config.Target && !data.IsRewardClaimed) ++count;
    }
    return count;
}

}  // namespace HomeFeatures::DailyQuest
