#pragma once

#include <vector>

#include "core/utils/CountdownTicker.h"
#include "home/features/daily_quest/QuestConfig.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace HomeFeatures::DailyQuest {

class DailyQuestTab;
class XPRewardUI;

// The week's XP track: a fill across the tiers' markers, the XP, and the time left in the week.
// Once shown it only moves up, so a new week shows on its next `Init`.
class XPBar final : public Component {
public:
    // Set by the scene builder.
    Label* countdownText = nullptr;
    Label* currentXPText = nullptr;
    Image* fillImage = nullptr;  // filled horizontally from the bar's left end
    Image* progressBorderImage = nullptr;
    AnimationCurve borderEase;  // of the border's flash while the fill moves
    Color borderTweenColor;
    float progressWidth = 551;         // the bar's full width
    std::vector<XPRewardUI*> rewards;  // one marker per tier, anchored to the bar's left end, in tier order
    float duration = 1;                // of the fill's move
    DailyQuestTab* dailyQuestTab = nullptr;

    void Init();
    // Moves the fill up to the stored XP, and grants a tier when the fill reaches it.
    void UpdateUI();
    // 0 to 1: each tier an equal share, filled in proportion within it.
    float GetProgress(int xp) const;
    // The tier in progress: the first whose milestone lies above xp, or the first once the last is reached.
    const XPRewardConfig& GetConfig(int xp) const;
    // The fill amount that puts the fill's end at that progress among the markers.
    float GetFillAmount(float progress) const;
    int CurrentXP() const { return currentXP; }

private:
    void OnEnable() override { ticker.Reset(); }
    // The countdown to the week's end: every second in its last day, every hour before.
    void Update() override;
    void OnFilled(int next, float nextProgress, const XPRewardConfig& nextConfig, bool isReached);

    int currentXP = 0;
    float currentProgress = 0;
    XPRewardConfig currentConfig;
    CountdownTicker ticker;
    Tween xpTween;
    Tween progressTween;
    Tween borderTween;
};

}  // namespace HomeFeatures::DailyQuest
