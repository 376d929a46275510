/*
 * Animates the XP shown on the bar towards the stored XP, which may be ahead of it. Init jumps
 * straight to the stored value, while UpdateUI starts a move; when the fill lands, OnFilled takes
 * over the new values, has the manager grant a reached tier and calls UpdateUI again. Drawing
 * takes two steps: GetProgress turns XP into a share of the tiers, and GetFillAmount turns that
 * share into a width between the markers.
 */
#include "home/features/daily_quest/XPBar.h"

#include <algorithm>

#include "core/clock/Times.h"
#include "core/utils/TimeSpanExtensions.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_quest/XPRewardUI.h"

namespace HomeFeatures::DailyQuest {

namespace {

constexpr double SecondTick = 1;
constexpr double HourTick = 3600;

const std::vector<XPRewardConfig>& Tiers() { return DailyQuestConf::Ins().XPRewardConfigs; }

}  // namespace

void XPBar::Init() {
    // Must be set before the markers are initialised below, as each compares it with its milestone
    // to decide whether it starts out claimed.
    currentXP = DailyQuestPref::Ins().CurrentXP;
    currentXPText->SetText(std::to_string(currentXP));
    currentProgress = GetProgress(currentXP);
    currentConfig = GetConfig(currentXP);
    fillImage->SetFillAmount(GetFillAmount(currentProgress));
    const size_t markers = std::min(rewards.size(), Tiers().size());
    for (size_t i = 0; i < markers; ++i) rewards[i]->Init(Tiers()[i]);
}

void XPBar::UpdateUI() {
    for (XPRewardUI* marker : rewards) marker->UpdateUI();
    const int stored = DailyQuestPref::Ins().CurrentXP;
    // There is no move without tiers, past the last milestone, or when the stored XP is not above
    // the shown one. The markers are refreshed before this test so that the last tier still gets
    // its mark.
    if (Tiers().empty() || currentXP >= Tiers().back().XPMilestone || currentXP >= stored) return;
    for (const Tween& tween : {xpTween, progressTween, borderTween}) {
        if (tween.IsActive()) tween.Complete();
    }

    const int next = DailyQuestPref::Ins().CurrentXP;
    // Measured against the tier in progress before the move: going from 15 to 25 with milestones
    // at 20 and 50 reaches the tier at 20, while nextConfig is already the one at 50.
    const bool isReached = next >= currentConfig.XPMilestone;
    const float nextProgress = GetProgress(next);
    const XPRewardConfig nextConfig = GetConfig(next);

    xpTween = Tweens::Int(this, currentXP, next, duration,
                          [label = currentXPText](int xp) { label->SetText(std::to_string(xp)); });
    fillImage->SetFillAmount(GetFillAmount(currentProgress));
    progressTween = Tweens::FillAmount(*fillImage, GetFillAmount(nextProgress), duration)
                        .OnComplete([self = Ref(this), next, nextProgress, nextConfig, isReached] {
                            if (self) self->OnFilled(next, nextProgress, nextConfig, isReached);
                        });
    borderTween = Tweens::Tint(*progressBorderImage, borderTweenColor, duration).SetEase(borderEase);
}

void XPBar::OnFilled(int next, float nextProgress, const XPRewardConfig& nextConfig, bool isReached) {
    // These are the values the move was aimed at, not the current record, so XP stored during the
    // move is left for a later UpdateUI.
    currentXP = next;
    currentProgress = nextProgress;
    currentConfig = nextConfig;
    if (!isReached) return;
    DailyQuestManager::Ins()->CollectXPReward();
    // Lets the markers see the new XP and starts another move if the stored XP is ahead again.
    UpdateUI();
}

// Spends the XP tier by tier. With widths of 20 and 30, 35 XP fills the first half, and the 15
// left fill half of the second: 0.5 + 0.25 = 0.75.
float XPBar::GetProgress(int xp) const {
    const auto& tiers = Tiers();
    if (tiers.empty()) return 0;
    const float share = 1.0f / static_cast<float>(tiers.size());
    float progress = 0;
    int remaining = xp;
    for (const XPRewardConfig& tier : tiers) {
        if (remaining <= 0) break;
        // A tier without a positive width counts as full and uses up no XP, which also keeps the
        // division below away from zero.
        if (tier.XPRequired <= 0 || remaining >= tier.XPRequired) {
            progress += share;
            remaining -= std::max(tier.XPRequired, 0);
            continue;
        }
        progress += share * static_cast<float>(remaining) / static_cast<float>(tier.XPRequired);
        break;
    }
    return std::clamp(progress, 0.0f, 1.0f);
}

const XPRewardConfig& XPBar::GetConfig(int xp) const {
    const auto& tiers = Tiers();
    // The comparison is strict, so XP exactly on a milestone belongs to the next tier.
    const auto tier = std::ranges::find_if(tiers, [xp](const XPRewardConfig& t) { return t.XPMilestone > xp; });
    return tier == tiers.end() ? tiers.front() : *tier;
}

// Markers need not be evenly spaced, so each tier's share is stretched over its own segment. On a
// 500 wide bar with two tiers and the first marker at 200, progress 0.75 gives 200 + 300 * 0.5 =
// 350, a fill of 0.7.
float XPBar::GetFillAmount(float progress) const {
    const size_t tierCount = Tiers().size();
    if (tierCount == 0 || rewards.empty() || progressWidth <= 0) return 0;
    const float share = 1.0f / static_cast<float>(tierCount);
    float width = 0;
    float start = 0;
    float remaining = progress;
    for (size_t i = 0; i < rewards.size() && remaining > 0; ++i) {
        const bool isLast = i + 1 == rewards.size();
        // The last segment ends at the bar's end, wherever its marker sits.
        const float stop = isLast ? progressWidth : rewards[i]->GetRectTransform().AnchoredPosition().x;
        const float segment = stop - start;
        width += segment * std::min(remaining / share, 1.0f);
        remaining -= share;
        start = stop;
    }
    return std::clamp(width / progressWidth, 0.0f, 1.0f);
}

void XPBar::Update() {
    if (!ticker.Tick(Time::DeltaTime())) return;
    const TimeSpan left = DailyQuestPref::Ins().EndTime.Time() - Times::Ins()->Now();
    countdownText->SetText(TimeSpanExtensions::ToString_DH_HMS(left));
    // With a day and a half hour left, the next refresh comes an hour later, and from then on the
    // text changes every second.
    ticker.Restart(left.Days() <= 0 ? SecondTick : HourTick);
}

}  // namespace HomeFeatures::DailyQuest
