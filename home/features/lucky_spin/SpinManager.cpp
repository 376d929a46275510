/*
 * Decides when the spin is open and available, and credits what it wins. Awake checks the tuning
 * once, and IsEnabled relies on that result. Won levels and free spins are counted in SpinPref,
 * which CanSpin reads and the popup spends.
 */
#include "home/features/lucky_spin/SpinManager.h"

#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/lucky_spin/SpinConf.h"
#include "home/features/lucky_spin/SpinPref.h"
#include "platform/log.h"
#include "shell/GamePref.h"

namespace HomeFeatures::LuckySpin {

namespace {

constexpr const char* Placement = "home_popup_spin";

}  // namespace

void SpinManager::Awake() {
    SingletonComponent::Awake();
    const std::string problem = SpinConf::Ins().Problem(Pieces);
    isConfValid = problem.empty();
    if (!isConfValid)
        Log::Error(std::string(SpinConf::FullName) + " is broken, so the lucky spin stays locked: " + problem);
}

bool SpinManager::IsEnabled() const {
    // The level index counts from 0: an EnableLevel of 5 opens the spin at index 4.
    return isConfValid && GamePref::Ins().LevelIndex + 1 >= SpinConf::Ins().EnableLevel;
}

bool SpinManager::CanSpin() const {
    const SpinPref& pref = SpinPref::Ins();
    // Looks only at the counts; callers that care about the lock ask IsEnabled as well.
    return pref.FreeSpinCount > 0 || pref.LevelCount >= SpinConf::Ins().LevelsPerSpin;
}

void SpinManager::OnWinLevel() {
    if (IsEnabled()) ++SpinPref::Ins().LevelCount;
}

void SpinManager::CollectFreeSpin() { ++SpinPref::Ins().FreeSpinCount; }

// Sets the count instead of adding, so any excess levels are lost.
void SpinManager::CheatFreeSpin() { SpinPref::Ins().LevelCount = SpinConf::Ins().LevelsPerSpin; }

void SpinManager::CollectReward(int index, const std::string& claim) {
    // Kept in a member because the per-reward overload takes no claim type; calling that one
    // directly uses the last value stored here.
    claimType = claim;
    const auto& sets = SpinConf::Ins().RewardSetConfigs;
    if (index >= 0 && index < std::ssize(sets)) CollectRewardSet(sets[index].RewardConfigs);
    // The quest counts the spin even when the index matches no set and nothing is credited.
    DailyQuest::DailyQuestManager::Ins()->DoQuest(DailyQuest::QuestType::Spin, 1);
}

void SpinManager::CollectRewardSet(const std::vector<RewardConfig>& rewards) {
    for (const RewardConfig& reward : rewards) CollectReward(reward);
}

void SpinManager::CollectReward(const RewardConfig& reward) {
    GamePref& player = GamePref::Ins();
    switch (reward.Type) {
        case RewardType::Coin: return player.AddCoin(reward.Amount, Placement, claimType);
        case RewardType::Booster1: return player.AddHint(reward.Amount, Placement, claimType);
        case RewardType::Ticket: return player.AddTicket(reward.Amount, Placement);
        default: Log::Error("Invalid type");
    }
}

}  // namespace HomeFeatures::LuckySpin
