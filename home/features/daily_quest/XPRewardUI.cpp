/*
 * Switches a tier's marker from its rewards to the claimed mark, following the XP the bar shows
 * and not the stored XP. Init sets either look at once, without animation; UpdateUI plays the
 * change when the bar arrives.
 */
#include "home/features/daily_quest/XPRewardUI.h"

#include <algorithm>

#include "home/features/daily_quest/RewardUI.h"
#include "home/features/daily_quest/XPBar.h"
#include "home/rewards/FloatingRewardManager.h"
#include "platform/tween.h"
#include "shell/audio/AudioManager.h"

namespace HomeFeatures::DailyQuest {

namespace {

constexpr float FloatingFontSize = 30.0f;
constexpr float ShrinkSeconds = 0.25f;
constexpr float GrowSeconds = 0.5f;

}  // namespace

void XPRewardUI::Init(const XPRewardConfig& tier) {
    config = tier;
    xpText->SetText(std::to_string(config.XPMilestone));
    const size_t labels = std::min(rewards.size(), config.RewardConfigs.size());
    for (size_t i = 0; i < labels; ++i) rewards[i]->Init(config.RewardConfigs[i]);
    isClaimed = xpBar->CurrentXP() >= config.XPMilestone;
    for (RectTransform* part : {rewardTransform, claimedTransform}) {
        // A shrink or grow still running from an earlier claim would go on changing the scale
        // after the reset.
        Tweens::Kill(*part);
        part->SetLocalScale(Vector3::One());
    }
    rewardTransform->Object().SetActive(!isClaimed);
    claimedTransform->Object().SetActive(isClaimed);
}

void XPRewardUI::UpdateUI() {
    // The flag lets the change play once per Init, and a marker that Init found already passed
    // stays quiet.
    if (isClaimed || xpBar->CurrentXP() < config.XPMilestone) return;
    isClaimed = true;
    Tweens::Scale(*rewardTransform, 0.0f, ShrinkSeconds);
    claimedTransform->Object().SetActive(true);
    // Init left the mark at full size, so it has to be set to zero for the growth to be seen.
    claimedTransform->SetLocalScale(Vector3::Uniform(0.0f));
    Tweens::Scale(*claimedTransform, 1.0f, GrowSeconds).SetEase(Ease::OutBack);
    const size_t points = std::min(rewardPoints.size(), config.RewardConfigs.size());
    for (size_t i = 0; i < points; ++i) {
        FloatingRewardManager::Ins()->Float(*rewardPoints[i], RenderMode::Overlay, config.RewardConfigs[i],
                                            FloatingFontSize);
    }
    AudioManager::Ins()->PlaySound(SoundType::Claim);
}

}  // namespace HomeFeatures::DailyQuest
