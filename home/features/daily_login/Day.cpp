/*
 * Draws one calendar card: its day, reward amounts, look and pulse. Init must run before
 * ClaimReward, which floats the set that Init stored. The floating is for show; the player's
 * balance is changed by DailyLoginManager.
 */
#include "home/features/daily_login/Day.h"

#include <algorithm>

#include "home/features/daily_login/RewardUI.h"
#include "home/rewards/FloatingRewardManager.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "shell/audio/AudioManager.h"

namespace HomeFeatures::DailyLogin {

namespace {

constexpr float PulseScale = 1.05f;
constexpr float PulseSeconds = 0.75f;
constexpr float FloatingSize = 60;

}  // namespace

void Day::OnValidate() {
    if (!myRt) myRt = &GetRectTransform();
}

void Day::Init(int day, const RewardSetConfig& set) {
    rewardSetConfig = set;
    myRt->SetLocalScale(Vector3::One());
    dayText->SetText(Format("Day {0}", day));
    // Pairs labels with rewards by position and stops at the shorter list.
    const size_t count = std::min(rewards.size(), set.RewardConfigs.size());
    for (size_t j = 0; j < count; ++j) rewards[j]->SetAmountText(set.RewardConfigs[j]);
}

void Day::Enable(bool enable) {
    effectGo->SetActive(enable);
    disableGo->SetActive(!enable);
    // A card that is switched off must not go on pulsing.
    if (!enable) StopPulse();
}

void Day::Highlight(bool highlight) {
    // Clearing the old pulse first keeps repeated calls from stacking endless tweens. Growing and
    // shrinking take 0.75 seconds each.
    StopPulse();
    if (highlight) {
        Tweens::Scale(*myRt, PulseScale, PulseSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
}

void Day::StopPulse() {
    Tweens::Kill(*myRt);
    // A killed tween leaves the scale wherever it was, so it is put back to 1.
    myRt->SetLocalScale(Vector3::One());
}

void Day::ClaimReward() {
    AudioManager::Ins()->PlaySound(SoundType::Claim);
    const size_t count = std::min(rewards.size(), rewardSetConfig.RewardConfigs.size());
    for (size_t j = 0; j < count; ++j) {
        FloatingRewardManager::Ins()->Float(rewards[j]->transform(), RenderMode::Overlay,
                                            rewardSetConfig.RewardConfigs[j], FloatingSize);
    }
}

}  // namespace HomeFeatures::DailyLogin
