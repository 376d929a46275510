#pragma once

#include <string>

#include "shell/popups/AnimatedPopup.h"

class CanvasGroup;
class SkeletalGraphic;
class UIParticleEffect;

// The gift box in the middle of a room: opened with a ticket or an advert for coins and a hint, or skipped.
class PopupDropBox final : public AnimatedPopup {
public:
    static constexpr int CoinReward = 10;
    static constexpr int HintReward = 1;

    // Set by the scene builder.
    CanvasGroup* skipOpenGroup = nullptr;
    CanvasGroup* gotItGroup = nullptr;
    SkeletalGraphic* boxGraphic = nullptr;
    std::string appearAnimName;
    std::string idleCloseAnimName;
    std::string openAnimName;
    std::string idleOpenAnimName;
    RectTransform* rewardTransform = nullptr;
    float showRewardDelay = 0.7f;
    RectTransform* hintPoint = nullptr;  // attracts the flying hint
    UIParticleEffect* coinParitcle = nullptr;
    UIParticleEffect* hintParticle = nullptr;
    CanvasGroup* backgroundGroup = nullptr;
    float autoClaimDelay = 5;

    void Open() override;

    // Once the ticket or the advert is paid.
    void OnClickOpen(const std::string& claimType);
    void OnClickSkip();
    // Sends the rewards flying, once per opening.
    void OnClickGotIt();

    void OnFirstCoinFinish();
    void OnCoinStop();
    void OnHintFinish();

private:
    void PlayBox(const std::string& once, const std::string& thenLoop);
    void ShowGotIt();
    // Replaces the step that was waiting.
    void ScheduleStep(float delay, Action step);

    float appearAnimDuration = 0;
    bool isClaimed = false;
    RoutineHandle nextStep;
};
