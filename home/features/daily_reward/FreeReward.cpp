/*
 * Shows the free reward as claimable, counting down or claimed, and handles its claim. UpdateUI
 * derives the state from the stored record and the clock, while OnClickClaim and Update act on the
 * state it last set. Init only loads the reward and its label, so UpdateUI must follow it, as the
 * tab does.
 */
#include "home/features/daily_reward/FreeReward.h"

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

void FreeReward::Init() {
    rewardConfig = DailyRewardConf::Ins().FreeRewardConfig;
    amountText->SetText(rewardConfig.GetAmountString());
}

void FreeReward::UpdateUI() {
    const DailyRewardPref& pref = DailyRewardPref::Ins();
    // Kept to tell a countdown that starts from one already running, whose one-second rhythm a
    // refresh must not disturb.
    const State before = currentState;
    if (pref.FreeClaimedCount > DailyRewardConf::Ins().FreeAmount) {
        currentState = State::Claimed;
    } else if (pref.NextFreeTime() < Times::Ins()->Now()) {
        currentState = State::Claimable;
    } else {
        currentState = State::Countdown;
    }
    // A countdown that begins now shows its first figure in the next frame, not an old one.
    if (currentState == State::Countdown && before != State::Countdown) ticker.Reset();
    claimObj->SetActive(currentState == State::Claimable);
    countdownObj->SetActive(currentState == State::Countdown);
    claimedObj->SetActive(currentState == State::Claimed);
}

void FreeReward::OnClickClaim() {
    if (currentState != State::Claimable || !DailyRewardManager::Ins()->IsReady()) return;
    // Collecting comes before the tab's refresh, which reads the record again to pick the new
    // state.
    DailyRewardManager::Ins()->CollectFreeReward();
    FloatingRewardManager::Ins()->Float(*rewardPoint, RenderMode::Overlay, rewardConfig, FloatingFontSize);
    dailyRewardTab->UpdateUI();
    AudioManager::Ins()->PlaySound(SoundType::Claim);
}

void FreeReward::Update() {
    if (currentState != State::Countdown) return;
    if (!ticker.Tick(Time::DeltaTime())) return;
    ticker.Restart(TickSeconds);
    const DateTime ready = DailyRewardPref::Ins().NextFreeTime();
    const DateTime now = Times::Ins()->Now();
    // On the last tick the span can be slightly below zero, but UpdateUI then hides this text in
    // the same call.
    countdownText->SetText(TimeSpanExtensions::ToString_DH_HMS(ready - now));
    // Strict, like the test in UpdateUI: at the exact ready time both still count down, so they
    // switch together.
    if (now > ready) UpdateUI();
}

}  // namespace HomeFeatures::DailyReward
