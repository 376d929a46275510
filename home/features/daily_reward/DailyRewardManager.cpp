/*
 * Applies the daily reward's rules to its stored record and pays out through GamePref. Both claims
 * follow one path: check the tuning and the stored count or rung, advance the record and its
 * cooldown, then hand the reward to CollectReward. GetNotiCount reads the same record for the
 * badge, and OnNewDay rewinds the count and the ladder.
 */
#include "home/features/daily_reward/DailyRewardManager.h"

#include "core/clock/Times.h"
#include "home/features/daily_reward/DailyRewardConf.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "platform/log.h"
#include "shell/GamePref.h"

namespace HomeFeatures::DailyReward {

namespace {

constexpr const char* Placement = "home_daily_reward";
constexpr const char* FreeClaimType = "free";

DateTime Now() { return Times::Ins()->Now(); }

}  // namespace

void DailyRewardManager::Start() {
    // Only reports the problem; the badge and the two claims each ask IsReady for themselves.
    if (const auto problem = DailyRewardConf::Ins().Problem()) {
        Log::Error("[Daily Reward] The tuning cannot be used (" + *problem + "); the daily reward is off");
    }
}

bool DailyRewardManager::IsReady() const { return !DailyRewardConf::Ins().Problem(); }

int DailyRewardManager::GetNotiCount() const {
    if (!IsReady()) return 0;
    const DailyRewardConf& conf = DailyRewardConf::Ins();
    const DailyRewardPref& pref = DailyRewardPref::Ins();
    const DateTime now = Now();
    // With a FreeAmount of 5 this can hold for counts 0 to 4, while CollectFreeReward still
    // accepts a sixth claim at count 5.
    const bool isFreeReady = pref.FreeClaimedCount < conf.FreeAmount && now > pref.NextFreeTime();
    // An index equal to the ladder's length means the day's adverts are used up: with four rungs,
    // index 4 gives no badge.
    const bool isAdReady = pref.AdRewardIndex >= 0 &&
                           pref.AdRewardIndex < static_cast<int>(conf.AdRewardConfigs.size()) &&
                           now > pref.NextAdTime();
    return (isFreeReady ? 1 : 0) + (isAdReady ? 1 : 0);
}

void DailyRewardManager::OnNewDay() {
    DailyRewardPref& pref = DailyRewardPref::Ins();
    pref.FreeClaimedCount = 0;
    pref.AdRewardIndex = 0;
}

void DailyRewardManager::CollectFreeReward() {
    if (!IsReady()) return;
    const DailyRewardConf& conf = DailyRewardConf::Ins();
    DailyRewardPref& pref = DailyRewardPref::Ins();
    // The day's last claim is the one after FreeAmount; a stored count past it claims nothing.
    if (pref.FreeClaimedCount > conf.FreeAmount) return;
    ++pref.FreeClaimedCount;
    // The delay runs from this claim, not from when the last one became ready, so a late claim
    // pushes back the next.
    pref.SetNextFreeTime(Now() + conf.GetDelay());
    CollectReward(conf.FreeRewardConfig, FreeClaimType);
}

// Tests the rung but not the cooldown, which AdReward has settled by being claimable before it
// calls.
void DailyRewardManager::CollectAdReward(const std::string& claimType) {
    if (!IsReady()) return;
    const DailyRewardConf& conf = DailyRewardConf::Ins();
    DailyRewardPref& pref = DailyRewardPref::Ins();
    // A stored rung outside the ladder, from a longer ladder of an older build, has nothing to give.
    if (pref.AdRewardIndex < 0 || pref.AdRewardIndex >= static_cast<int>(conf.AdRewardConfigs.size())) {
        Log::Warning("[Daily Reward] No advert reward at rung " + std::to_string(pref.AdRewardIndex));
        return;
    }
    pref.SetNextAdTime(Now().AddSeconds(conf.AdDelay));
    // Taken before the index moves on: at index 0 the first reward is paid and the record is left
    // at 1.
    const RewardConfig reward = conf.AdRewardConfigs[pref.AdRewardIndex];
    ++pref.AdRewardIndex;
    CollectReward(reward, claimType);
}

// Turns a reward into a change of the player's balance. It leaves the daily record alone, so both
// claims advance that before they call it.
void DailyRewardManager::CollectReward(const RewardConfig& reward, const std::string& claimType) {
    GamePref& pref = GamePref::Ins();
    switch (reward.Type) {
        case RewardType::Coin: pref.AddCoin(reward.Amount, Placement, claimType, true); break;
        case RewardType::Booster1: pref.AddHint(reward.Amount, Placement, claimType, false); break;
        case RewardType::Ticket: pref.AddTicket(reward.Amount, Placement, true); break;
        // Another type is logged and pays nothing, though the claim has been counted by then.
        default: Log::Error("Invalid Type");
    }
}

}  // namespace HomeFeatures::DailyReward
