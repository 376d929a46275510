/*
 * Decides whether the daily login shows, pays shares of the current card's rewards and moves the
 * stored card on. Progress lives in DailyLoginPref. The second share moves the card at once, while
 * a lone share leaves the move to OnNewDay, so a card is not skipped; a day without a claim keeps
 * its card.
 */
#include "home/features/daily_login/DailyLoginManager.h"

#include "home/features/daily_login/DailyLoginConf.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "platform/log.h"
#include "platform/text.h"
#include "shell/GamePref.h"

namespace HomeFeatures::DailyLogin {

namespace {

constexpr const char* Placement = "home_popup_daily_login";
constexpr int BothShares = 2;

// Wraps round the calendar: card 6 is followed by card 0.
int NextCard(int index) { return (index + 1) % DailyLoginConf::DayCount; }

}  // namespace

void DailyLoginManager::Awake() {
    SingletonComponent::Awake();
    const std::string problem = DailyLoginConf::Ins().Problem();
    isConfValid = problem.empty();
    if (!isConfValid) {
        Log::Error(std::string(DailyLoginConf::FullName) + " is broken, so the daily login stays hidden: " + problem);
    }
}

bool DailyLoginManager::IsEnabled() const {
    // LevelIndex counts from 0 and EnableLevel from 1, so an EnableLevel of 5 is met at LevelIndex
    // 4.
    return isConfValid && GamePref::Ins().LevelIndex + 1 >= DailyLoginConf::Ins().EnableLevel;
}

bool DailyLoginManager::IsDailySuggest() const {
    if (!IsEnabled()) return false;
    const DailyLoginPref& pref = DailyLoginPref::Ins();
    return pref.TodayCollectState < BothShares && !pref.IsTodaySuggested;
}

void DailyLoginManager::OnDailySuggestComplete() { DailyLoginPref::Ins().IsTodaySuggested = true; }

int DailyLoginManager::CollectIndex() const {
    // Corrects only the returned value and leaves the stored one alone: a stored 9 reads as 0.
    const int index = DailyLoginPref::Ins().CollectIndex;
    if (index >= 0 && index < DailyLoginConf::DayCount) return index;
    Log::Warning(
        Format("The stored login card {0} is not one of the {1}; card 0 is shown", index, DailyLoginConf::DayCount));
    return 0;
}

void DailyLoginManager::CollectToday(int x, const std::string& claim) {
    // Set before the grants, which pass it on with coins and hints.
    claimType = claim;
    const int index = CollectIndex();
    CollectReward(index, x);
    DailyLoginPref& pref = DailyLoginPref::Ins();
    pref.TodayCollectState += x;
    // The total must be exactly 2, reached by one double claim or two single ones.
    if (pref.TodayCollectState == BothShares) pref.CollectIndex = NextCard(index);
}

void DailyLoginManager::CollectReward(int index, int x) {
    const auto& sets = DailyLoginConf::Ins().RewardSetConfigs;
    if (index >= 0 && index < std::ssize(sets)) CollectRewardSet(sets[index], x);
}

void DailyLoginManager::CollectRewardSet(const RewardSetConfig& rewardSetConfig, int x) {
    for (const RewardConfig& reward : rewardSetConfig.RewardConfigs) CollectReward(reward, x);
}

void DailyLoginManager::CollectReward(const RewardConfig& rewardConfig, int x) {
    GamePref& player = GamePref::Ins();
    const int amount = x * rewardConfig.Amount;
    switch (rewardConfig.Type) {
        case RewardType::Coin: return player.AddCoin(amount, Placement, claimType, true);
        case RewardType::Booster1: return player.AddHint(amount, Placement, claimType, false);
        case RewardType::Ticket: return player.AddTicket(amount, Placement, true);
        default: Log::Error("Invalid type");
    }
}

void DailyLoginManager::OnNewDay() {
    DailyLoginPref& pref = DailyLoginPref::Ins();
    pref.IsTodaySuggested = false;
    // Must come before the state is cleared. A state of 2 has already moved the card.
    if (pref.TodayCollectState == 1) pref.CollectIndex = NextCard(CollectIndex());
    pref.TodayCollectState = 0;
    // Raised last, so that the views read the new day's state.
    OnNewDayUIUpdate.Invoke();
}

}  // namespace HomeFeatures::DailyLogin
