/*
 * Runs the win screen: a pointer sweeps over a multiplier bar, a claim pays the coins and sends
 * them flying, and their landing leads home, through an interstitial when one is due. UpdateX
 * keeps the current multiplier in x, which OnClickClaimX later multiplies by the reward. Claim
 * puts up the input blocker and BackHome takes it down. Replays and upgrades get the continue
 * button instead of the claims.
 */
#include "home/popups/PopupWin.h"

#include <algorithm>
#include <cmath>

#include "core/DeferredCallExtensions.h"
#include "core/EventManager.h"
#include "platform/particles.h"
#include "platform/settings.h"
#include "platform/share.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/TakeScreenshot.h"
#include "services/AppReviewManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr int LayoutFrames = 2;
constexpr float WinSoundDelay = 0.25f;
constexpr const char* ShareTitle = "Talvoren: Sticker Quorle";
// Ends in a line break, so that the store address added when sharing starts a line of its own.
constexpr const char* ShareText = "Join me in Talvoren: Sticker Quorle and decorate the land of your dreams!\n";

}  // namespace

void PopupWin::Open() {
    AnimatedPopup::Open();
    // The reward and its texts must be ready before StartIndicator, whose tween reads them on its
    // updates. Making the texts once also saves building them again at every update.
    coinReward = GameConf::Ins().WinCoinReward;
    coinX2 = std::to_string(coinReward * 2);
    coinX3 = std::to_string(coinReward * 3);
    coinX5 = std::to_string(coinReward * 5);
    StartIndicator();

    EnableLayout(true);
    DeferredCallExtensions::InvokeAfterFrames(this, LayoutFrames, [this] { EnableLayout(false); });

    const bool isFirstClear = !LevelManager::Ins()->IsReplay() && !LevelManager::Ins()->IsUpgrade();
    for (SceneObject* claim : claimObjs) claim->SetActive(isFirstClear);
    continueObj->SetActive(!isFirstClear);
    ShowScreenshot();

    DeferredCallExtensions::Invoke(this, WinSoundDelay, [] { AudioManager::Ins()->PlaySound(SoundType::Win); });
    // LevelIndex counts from 0: with an EnableLevel of 5, the review is asked for at index 4.
    if (GamePref::Ins().LevelIndex + 1 == AdsManager::Ins()->InterstitialConfig.EnableLevel) {
        AppReviewManager::Ins()->Review();
    }
}

void PopupWin::StartIndicator() {
    // The sweep loops without end, so a leftover one is killed before the pointer goes back to the
    // left edge.
    Tweens::Kill(*indicatorTransform);
    indicatorTransform->SetAnchoredPosition({-rangeX2, indicatorTransform->AnchoredPosition().y});
    Tweens::AnchorPosX(*indicatorTransform, rangeX2, indicatorDuration)
        .SetEase(indicatorEase)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([this] { UpdateX(); });
}

void PopupWin::StopIndicator() {
    // Without a ticket or a ready advert the pointer keeps moving, as the multiplier could not be
    // paid for.
    if (GamePref::Ins().TicketCount > 0 || MediationManager::Ins()->IsRewardedAdReady()) {
        Tweens::Kill(*indicatorTransform);
    }
}

void PopupWin::UpdateX() {
    // The bands mirror each other around the middle, so only the distance counts. With the default
    // ranges, a pointer at -100 is past 36 but within 131 and gives x3. At exactly 250 no band
    // matches and the last multiplier stays.
    const float offset = std::abs(indicatorTransform->AnchoredPosition().x);
    if (offset < rangeX5) {
        SetX(5, coinX5);
    } else if (offset < rangeX3) {
        SetX(3, coinX3);
    } else if (offset < rangeX2) {
        SetX(2, coinX2);
    }
}

void PopupWin::OnClickClaim() { Claim(coinReward, "free", *claimTransform); }

void PopupWin::OnClickClaimX(const std::string& claim_type) { Claim(x * coinReward, claim_type, *claimXTransform); }

void PopupWin::OnClickContinue() { CheckInterAndBackHome(); }

void PopupWin::OnClickShare() {
    ShareSheet::Open({.FilePath = TakeScreenshot::Ins()->ScreenshotPath(),
                      .Subject = ShareTitle,
                      .Title = ShareTitle,
                      .Text = ShareText + Settings::GetString("store.url")});
}

// The coins were credited in Claim already; this event lets the listeners catch up when the first
// one lands.
void PopupWin::OnFirstParticleFinish() { EventManager::Ins().Raise(EventId::ChangeCoinCount); }

void PopupWin::OnStop() {
    // The coins land also after the popup was closed away, by a jump to another level, where it leads nowhere.
    if (Object().ActiveSelf()) CheckInterAndBackHome();
}

void PopupWin::CheckInterAndBackHome() {
    if (!AdsManager::Ins()->IsWinInterstitial()) return BackHome();
    // The advert can outlast the popup, so the callback holds a Ref and does nothing once the
    // popup is gone.
    AdsManager::Ins()->ForceShowInterstitial([self = Ref(this)] {
        if (self) self->BackHome();
    });
}

void PopupWin::OnDisable() {
    // An endless tween would go on moving the pointer of a hidden popup.
    Tweens::Kill(*indicatorTransform);
    // A hidden popup lets go of the photo, which the next win replaces anyway.
    screenshotImage->SetSprite(nullptr);
}

void PopupWin::EnableLayout(bool enable) {
    layoutGroup->SetEnabled(enable);
    sizeFitter->SetEnabled(enable);
}

void PopupWin::ShowScreenshot() {
    const SpritePtr photo = TakeScreenshot::Ins()->ScreenshotSprite();
    screenshotImage->SetSprite(photo);
    if (!photo) return;
    screenshotImage->SetNativeSize();
    const Vector2 size = screenshotTransform->Size();
    // Taking the larger ratio covers both sides and keeps the proportions: for a threshold of 600
    // by 600, a photo of 1000 by 2000 is scaled by 0.6, not 0.3, and becomes 600 by 1200.
    screenshotTransform->SetSize(size * std::max(sizeThreshold.x / size.x, sizeThreshold.y / size.y));
}

void PopupWin::SetX(int value, const std::string& coins) {
    x = value;
    xText->SetText(Format("x{0}", value));
    coinText->SetText(coins);
}

void PopupWin::Claim(int coins, const std::string& claim_type, const RectTransform& button) {
    // Paid before the flight, so the reward does not depend on the coins landing.
    GamePref::Ins().AddCoin(coins, "ingame_popup_win", claim_type);
    Tweens::Kill(*indicatorTransform);
    // The coins fly from the button that was clicked.
    coinParticleTransform->SetPosition(button.Position());
    coinParticle->Play();
    UIManager::Ins()->EnableBlocker(true);
}

void PopupWin::BackHome() {
    Close();
    UIManager::Ins()->EnableBlocker(false);
    CanvasGame::Ins()->BackHome();
}
