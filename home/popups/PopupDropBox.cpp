/*
 * Runs the gift box from its appearance to the payout. The box appears, then the open and skip
 * buttons fade in; opening credits the rewards and reveals them, and claiming sends them flying
 * until the last coin closes the popup. The timed parts share one handle, so scheduling a step
 * cancels the one still waiting.
 */
#include "home/popups/PopupDropBox.h"

#include <utility>

#include "core/DeferredCallExtensions.h"
#include "core/EventManager.h"
#include "home/popups/ButtonGroups.h"
#include "home/popups/HintPoint.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "services/ads/AdsManager.h"
#include "shell/CameraManager.h"
#include "shell/GamePref.h"

namespace {

constexpr const char* EconomyPlacement = "ingame_drop_box";
constexpr float RewardGrowSeconds = 0.5f;
constexpr float BackgroundFadeSeconds = 0.5f;

}  // namespace

void PopupDropBox::Open() {
    AnimatedPopup::Open();
    isClaimed = false;
    PlaceOverHintButton(*hintPoint, *CameraManager::Ins()->MainCam());
    appearAnimDuration = boxGraphic->DurationOf(appearAnimName);

    ButtonGroups::Hide(*skipOpenGroup);
    ButtonGroups::Hide(*gotItGroup);
    backgroundGroup->SetAlpha(1);
    rewardTransform->SetLocalScale(Vector3::Uniform(0));

    PlayBox(appearAnimName, idleCloseAnimName);
    ScheduleStep(appearAnimDuration, [this] { ButtonGroups::FadeIn(*skipOpenGroup); });
}

void PopupDropBox::OnClickOpen(const std::string& claimType) {
    // The rewards are credited before any animation, so they do not depend on the player claiming
    // them. The counters hear of it later, as the flying coins and hint land.
    GamePref::Ins().AddCoin(CoinReward, EconomyPlacement, claimType);
    GamePref::Ins().AddHint(HintReward, EconomyPlacement, claimType);
    // Fading out blocks presses at once, so a second press cannot pay out again.
    ButtonGroups::FadeOut(*skipOpenGroup);
    PlayBox(openAnimName, idleOpenAnimName);
    Tweens::Scale(*rewardTransform, 1, RewardGrowSeconds).SetEase(Ease::Linear).SetDelay(showRewardDelay);
    ScheduleStep(boxGraphic->DurationOf(openAnimName), [this] { ShowGotIt(); });
}

void PopupDropBox::OnClickSkip() {
    if (!AdsManager::Ins()->IsDropBoxInterstitial()) return Close();
    // The popup may be gone when the advert ends, hence the checked reference.
    AdsManager::Ins()->ForceShowInterstitial([self = Ref(this)] {
        if (self) self->Close();
    });
}

void PopupDropBox::OnClickGotIt() {
    // Both the button and the automatic claim arrive here, and only the first gets through.
    // Stopping the waiting step then cancels a countdown that is still running.
    if (std::exchange(isClaimed, true)) return;
    StopRoutine(nextStep);
    coinParitcle->Play();
    hintParticle->Play();
    ButtonGroups::FadeOut(*gotItGroup);
    Tweens::Fade(*backgroundGroup, 0, BackgroundFadeSeconds);
}

void PopupDropBox::OnFirstCoinFinish() { EventManager::Ins().Raise(EventId::ChangeCoinCount); }

void PopupDropBox::OnCoinStop() { Close(); }

void PopupDropBox::OnHintFinish() {
    EventManager::Ins().Raise(EventId::ChangeHintCount);
    CanvasGame::Ins()->buttonHint->PlayFx();
}

void PopupDropBox::PlayBox(const std::string& once, const std::string& thenLoop) {
    // Both use track 0: the first replaces what is playing, and the second queues behind it and
    // loops.
    boxGraphic->State().SetAnimation(0, once, false);
    boxGraphic->State().AddAnimation(0, thenLoop, true);
}

void PopupDropBox::ShowGotIt() {
    // The countdown starts only when the buttons are fully shown. With the default delay of 5
    // seconds and the half-second fade, the claim comes about 5.5 seconds after the fade begins.
    ButtonGroups::FadeIn(*gotItGroup, [this] { ScheduleStep(autoClaimDelay, [this] { OnClickGotIt(); }); });
}

void PopupDropBox::ScheduleStep(float delay, Action step) {
    StopRoutine(nextStep);
    nextStep = DeferredCallExtensions::Invoke(this, delay, std::move(step));
}
