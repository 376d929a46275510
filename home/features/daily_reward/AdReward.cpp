/*
 * Derives a rung's state from two stored values, the ladder's index and the time of the next
 * advert claim, and shows the objects that belong to it. UpdateUI decides the state, OnClickClaim
 * acts only on a claimable one, and Update runs the countdown, calling UpdateUI once the time is
 * up. Init must come first, as it gives the rung its index and reward.
 */
#include "home/features/daily_reward/AdReward.h"

#include "core/clock/Times.h"
#include "core/utils/TimeSpanExtensions.h"
#include "home/features/daily_reward/DailyRewardConf.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "home/features/daily_reward/DailyRewardTab.h"
#include "home/rewards/FloatingRewardManager.h"
#include "shell/audio/AudioManager.h"

namespace HomeFeatures::DailyReward {

namespace {

constexpr float FloatingFontSize = 60.0f;
constexpr double TickSeconds = 1.0f;

}  // namespace

void AdReward::Init(int rung) {
    index = rung;
    // A rung outside the configured ladder throws here.
    rewardConfig = DailyRewardConf::Ins().AdRewardConfigs.at(rung);
    amountText->SetText(rewardConfig.GetAmountString());
}

void AdReward::UpdateUI() {
    const DailyRewardPref& pref = DailyRewardPref::Ins();
    const State before = currentState;
    const int rung = pref.AdRewardIndex;
    // The stored index is the rung in play: at 2, rungs 0 and 1 are claimed, 2 is claimable or
    // counting down, and 3 is locked.
    if (index > rung) {
        currentState = State::Lock;
    } else if (index < rung) {
        currentState = State::Claimed;
    } else {
        currentState = Times::Ins()->Now() >= pref.NextAdTime() ? State::Claimable : State::Countdown;
    }
    // Reset only on entering the countdown, so a refresh in the middle of it leaves the running
    // tick alone.
    if (currentState == State::Countdown && before != State::Countdown) ticker.Reset();
    claimObj->SetActive(currentState == State::Claimable);
    countdownObj->SetActive(currentState == State::Countdown);
    lockObj->SetActive(currentState == State::Lock);
    claimedObj->SetActive(currentState == State::Claimed);
    completeObj->SetActive(currentState == State::Claimed);
}

void AdReward::OnClickClaim(const std::string& claimType) {
    // Readiness is checked here too, because the manager would refuse the claim silently and the
    // floating reward would still appear.
    if (currentState != State::Claimable || !DailyRewardManager::Ins()->IsReady()) return;
    DailyRewardManager::Ins()->CollectAdReward(claimType);
    FloatingRewardManager::Ins()->Float(*rewardPoint, RenderMode::Overlay, rewardConfig, FloatingFontSize);
    // The claim moves the stored index on, which changes the next rung as well as this one, so the
    // whole tab is refreshed.
    dailyRewardTab->UpdateUI();
    AudioManager::Ins()->PlaySound(SoundType::Claim);
}

void AdReward::Update() {
    if (currentState != State::Countdown) return;
    if (!ticker.Tick(Time::DeltaTime())) return;
    ticker.Restart(TickSeconds);
    const DateTime ready = DailyRewardPref::Ins().NextAdTime();
    const DateTime now = Times::Ins()->Now();
    countdownText->SetText(TimeSpanExtensions::ToString_DH_HMS(ready - now));
    // Leaves the countdown state, which stops the ticking at the top of this method.
    if (now >= ready) UpdateUI();
}

}  // namespace HomeFeatures::DailyReward
