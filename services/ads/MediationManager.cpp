/*
 * Runs the interstitial, rewarded, banner and medium rectangle adverts through the mediation SDK.
 * Init registers for the SDK's start, and OnSdkInitialized then attaches the callbacks and begins
 * loading. Showing a full-screen advert stores the caller's actions, raises the blocker and starts
 * a gap timer, and the SDK's callbacks later lower the blocker, load the next advert and run the
 * fitting action. AdsManager must call CustomUpdate each frame, or the gap timers stand still.
 */
#include "services/ads/MediationManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/DeferredCallExtensions.h"
#include "core/WaitFor.h"
#include "platform/reachability.h"
#include "platform/ui.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/ads/AdsManager.h"
#include "shell/GamePref.h"

using DeferredCallExtensions::TryInvoke;

namespace {

// Caps the retry delay at 2 to the power of 6, which is 64 seconds.
constexpr int MaxRetryExponent = 6;
constexpr float NoticeSeconds = 1.0f;
constexpr float BannerUnits = 50;
constexpr float TabletBannerUnits = 90;
// Half the medium rectangle's 300 x 500 position units.
constexpr Vector2 MRecHalfSize{150, 250};

bool AdsEnabled() { return AdsManager::Ins()->AdsEnabled; }

// Interstitials, the banner and the medium rectangle need both conditions. Rewarded adverts ask
// for AdsEnabled alone, so they stay on offer after the player has had adverts removed.
bool AdsOnAndNotRemoved() { return AdsEnabled() && !AdsManager::Ins()->AdsRemoved(); }

AnalyticsManager& AnalyticsSink() { return *AnalyticsManager::Ins(); }

AttributionManager& AttributionSink() { return AttributionManager::Ins(); }

bool HasConsent(ConsentStatus status) { return status == ConsentStatus::Granted; }

}  // namespace

void MediationManager::Init() {
    if (!AdsEnabled()) return;
    // Registered before Initialize, so the event cannot fire unheard.
    AdMediation::Initialized().Add({this, &MediationManager::OnSdkInitialized});
    // Only a yes that the player gave counts; an unknown answer is a no.
    AdMediation::SetHasUserConsent(HasConsent(AdMediation::Consent()));
    AdMediation::Initialize();
}

void MediationManager::OnSdkInitialized() {
    if (AdsOnAndNotRemoved()) SetUpInterstitial();
    if (AdsEnabled()) SetUpRewarded();
    SetUpBanner();
    if (showMediationDebugger) AdMediation::ShowMediationDebugger();
    // AppOpenAdManager checks for this on a first app open, and holds its advert back until the
    // flag is set.
    DeferredCallExtensions::InvokeNextFrame(this, [this] { initialized = true; });
}

void MediationManager::CustomUpdate() {
    // The gaps shrink by frame time and stop at or just below 0.
    if (interstitialTimerMin > 0) interstitialTimerMin -= Time::DeltaTime();
    if (rewardedTimer > 0) rewardedTimer -= Time::DeltaTime();
}

// Shared by the interstitial and rewarded units. The handlers hold a reference to a LoadState
// member of this manager, so they must test self before touching it.
void MediationManager::SetUpUnit(AdFormat format, LoadState& state, void (MediationManager::*load)()) {
    const Ref<MediationManager> self = this;
    AdCallbacks& callbacks = AdMediation::Callbacks(format);
    callbacks.Loaded.Add([self, &state] {
        // Replacing the whole state clears the loading flag and sets the retry count back to 0, so
        // the next failure starts again from the shortest delay.
        if (self) state = {.isSetUp = true};
    });
    callbacks.LoadFailed.Add([self, &state, load](const std::string&) {
        if (!self) return;
        state.loading = false;
        // The count is raised first, so the delays run 2, 4, 8, 16, 32 and 64 seconds and then
        // stay at 64.
        const auto delay = static_cast<float>(1 << std::min(MaxRetryExponent, ++state.retryAttempt));
        DeferredCallExtensions::Invoke(self.Get(), delay, [self, load] { (*self.*load)(); });
    });
    callbacks.RevenuePaid.Add({this, &MediationManager::LogAdRevenue});
    // Must come before the first load, because Load turns away a unit that is not set up.
    state.isSetUp = true;
    (this->*load)();
}

void MediationManager::Load(AdFormat format, const std::string& unitId, LoadState& state) {
    // Being offline leaves the loading flag clear and schedules no retry, so a later call, such as
    // the next attempt to show an advert, can try again.
    if (!state.isSetUp || state.loading || !IsInternetAvailable() || AdMediation::IsReady(format)) return;
    state.loading = true;
    AdMediation::Load(format, unitId);
}

void MediationManager::SetUpInterstitial() {
    const Ref<MediationManager> self = this;
    AdCallbacks& callbacks = AdMediation::Callbacks(AdFormat::Interstitial);
    callbacks.Loaded.Add([] {
        AnalyticsSink().ad_inter_load();
        AttributionSink().af_inters_api_called();
    });
    callbacks.Displayed.Add([self] {
        // The blocker covers the wait between the request and the advert's appearance. It is
        // lowered again in OnInterstitialOver for the case where the advert never appeared.
        self->blocker->SetActive(false);
        AnalyticsSink().ad_inter_show();
        AttributionSink().af_inters_displayed();
    });
    callbacks.DisplayFailed.Add([self](const std::string& error) {
        self->OnInterstitialOver();
        AnalyticsSink().ad_inter_fail(error);
    });
    callbacks.Hidden.Add([self] {
        self->OnInterstitialOver();
        ++GamePref::Ins().AdsInterCount;
        AnalyticsSink().ads_inter_count();
    });
    // Comes last because it starts the first load, and the handlers above have to be attached by
    // then.
    SetUpUnit(AdFormat::Interstitial, interstitialLoad, &MediationManager::LoadInterstitial);
}

bool MediationManager::IsInterstitialReady() const { return AdMediation::IsReady(AdFormat::Interstitial); }

void MediationManager::LoadInterstitial() {
    if (AdsOnAndNotRemoved()) Load(AdFormat::Interstitial, adUnitId.Interstitial, interstitialLoad);
}

void MediationManager::ShowInterstitial(Action onFinish) {
    // Inside either gap the caller goes straight on without an advert.
    if (interstitialTimerMin > 0 || rewardedTimer > 0) return TryInvoke(onFinish);
    ForceShowInterstitial(std::move(onFinish));
}

void MediationManager::ForceShowInterstitial(Action onFinish) {
    // With no advert to show, a load is requested for next time and the caller's action still
    // runs, so the game does not wait. LoadInterstitial itself does nothing when adverts are off
    // or removed.
    if (!AdsOnAndNotRemoved() || !IsInterstitialReady()) {
        LoadInterstitial();
        return TryInvoke(onFinish);
    }
    // State, blocker and action are all in place before Show, so a callback that comes at once
    // finds them. The gap is counted from here and not from the closing, and a forced show
    // restarts it too.
    showingInterstitial = true;
    interstitialTimerMin = static_cast<float>(AdsManager::Ins()->InterstitialConfig.InterstitialCappingMin);
    blocker->SetActive(true);
    onInterstitialFinish = std::move(onFinish);
    AdMediation::Show(AdFormat::Interstitial, adUnitId.Interstitial);
    AnalyticsSink().ad_inter_click();
    AttributionSink().af_inters_ad_eligible();
}

void MediationManager::OnInterstitialOver() {
    showingInterstitial = false;
    blocker->SetActive(false);
    LoadInterstitial();
    // The member is emptied before the action runs. An action that shows another interstitial can
    // then store its own follow-up without having it wiped, and no action runs twice.
    TryInvoke(std::exchange(onInterstitialFinish, {}));
}

void MediationManager::SetUpRewarded() {
    const Ref<MediationManager> self = this;
    AdCallbacks& callbacks = AdMediation::Callbacks(AdFormat::Rewarded);
    callbacks.Loaded.Add([] { AttributionSink().af_rewarded_api_called(); });
    callbacks.Displayed.Add([self] {
        self->blocker->SetActive(false);
        AnalyticsSink().ads_reward_show(self->rewardedButtonName, self->rewardedPlacement);
        AttributionSink().af_rewarded_displayed();
    });
    callbacks.RewardReceived.Add([self] {
        // The reward is noted here but paid in OnRewardedHidden, after the advert has left the
        // screen.
        self->receivedReward = true;
        AnalyticsSink().ads_reward_complete(self->rewardedButtonName, self->rewardedPlacement);
        AttributionSink().af_rewarded_ad_completed();
        ++GamePref::Ins().AdsRewardCount;
        AnalyticsSink().ads_reward_count();
    });
    callbacks.Hidden.Add({this, &MediationManager::OnRewardedHidden});
    callbacks.DisplayFailed.Add({this, &MediationManager::OnRewardedDisplayFailed});
    SetUpUnit(AdFormat::Rewarded, rewardedLoad, &MediationManager::LoadRewardedAd);
}

bool MediationManager::IsRewardedAdReady() const { return AdMediation::IsReady(AdFormat::Rewarded); }

void MediationManager::LoadRewardedAd() {
    if (AdsEnabled()) Load(AdFormat::Rewarded, adUnitId.Rewarded, rewardedLoad);
}

void MediationManager::ShowRewarded(const std::string& buttonName, const std::string& placement, Action onSuccess,
                                    Action onFail) {
    // With adverts switched off the player gets the reward without watching anything.
    if (!AdsEnabled()) return TryInvoke(onSuccess);
    if (!IsRewardedAdReady()) {
        AdNotLoadedYet();
        LoadRewardedAd();
        return TryInvoke(onFail);
    }
    showingRewarded = true;
    rewardedButtonName = buttonName;
    rewardedPlacement = placement;
    blocker->SetActive(true);
    onRewardedSuccess = std::move(onSuccess);
    onRewardedFail = std::move(onFail);
    // Holds back interstitials after a rewarded advert. It does not limit rewarded adverts
    // themselves.
    rewardedTimer = static_cast<float>(AdsManager::Ins()->InterstitialConfig.RewardedCapping);
    AdMediation::Show(AdFormat::Rewarded, adUnitId.Rewarded);
    AnalyticsSink().ads_reward_click(buttonName, placement);
    AttributionSink().af_rewarded_ad_eligible();
}

void MediationManager::OnRewardedHidden() {
    showingRewarded = false;
    blocker->SetActive(false);
    LoadRewardedAd();
    // Both actions are taken out before either runs, so one that opens another rewarded advert
    // keeps the new pair intact. The reward flag is reset in the same step that reads it, and an
    // advert closed without a reward runs onFail.
    const Action onSuccess = std::exchange(onRewardedSuccess, {});
    const Action onFail = std::exchange(onRewardedFail, {});
    TryInvoke(std::exchange(receivedReward, false) ? onSuccess : onFail);
}

// A reward granted before the failure is not paid, nor carried over to the next advert.
void MediationManager::OnRewardedDisplayFailed(const std::string& error) {
    showingRewarded = false;
    blocker->SetActive(false);
    receivedReward = false;
    onRewardedSuccess = {};
    TryInvoke(std::exchange(onRewardedFail, {}));
    LoadRewardedAd();
    AnalyticsSink().ads_reward_fail(rewardedButtonName, rewardedPlacement, error);
}

bool MediationManager::PrivacyOptionsRequired() const { return AdMediation::Configuration().IsGdprRegion; }

void MediationManager::ShowCmpForExistingUser() {
    // The new answer replaces the consent passed on in Init, and anything but Granted is reported
    // as no consent.
    AdMediation::ShowCmpForExistingUser(
        [](ConsentStatus answer) { AdMediation::SetHasUserConsent(HasConsent(answer)); });
}

void MediationManager::SetUpBanner() {
    if (!AdsEnabled()) return;
    // Tested apart from AdsEnabled because the height must become 0 here, as the medium
    // rectangle's position is worked out from it.
    if (AdsManager::Ins()->AdsRemoved()) {
        bannerHeight = 0;
        return;
    }
    AdMediation::CreateAdView(AdFormat::Banner, adUnitId.Banner, AdViewPosition::BottomCenter);
    AdMediation::SetBannerExtraParameter("adaptive_banner", adaptiveBanner ? "True" : "False");
    AdMediation::SetBannerBackgroundColor(bannerColor);
    AdMediation::Callbacks(AdFormat::Banner).RevenuePaid.Add({this, &MediationManager::LogAdRevenue});
    // Measured before ShowBanner marks the banner as shown, so the height is known by the time
    // screens make room for it.
    bannerHeight = ComputeBannerHeight();
    ShowBanner();
}

float MediationManager::ComputeBannerHeight() const {
    float height = BannerUnits;
    if (adaptiveBanner) {
        height = AdMediation::AdaptiveBannerHeight(-1);
    } else if (AdMediation::IsTablet()) {
        height = TabletBannerUnits;
    }
    // Turns the SDK's units into pixels and those into canvas units. A 50 unit banner at density 3
    // is 150 pixels, which at a scale factor of 2 is 75 canvas units. An adaptive banner takes its
    // own height, on tablets too.
    return height * AdMediation::ScreenDensity() / canvas->ScaleFactor();
}

void MediationManager::ShowBanner() {
    if (!AdsOnAndNotRemoved()) return;
    Log::Info("Show banner");
    AdMediation::ShowAdView(AdFormat::Banner);
    bannerShown = true;
}

void MediationManager::HideBanner() {
    // Hiding has no condition, so a banner still on screen can be taken down after adverts have
    // been removed.
    AdMediation::HideAdView(AdFormat::Banner);
    bannerShown = false;
}

void MediationManager::InitializeMRecAd() {
    AdMediation::CreateAdView(AdFormat::MRec, adUnitId.Mrec, AdViewPosition::Centered);
    AdMediation::Callbacks(AdFormat::MRec).RevenuePaid.Add({this, &MediationManager::LogAdRevenue});
    // Depends on bannerHeight, so SetUpBanner has to run first. ShowMRecAboveBanner reuses the
    // stored result.
    mrecAboveBannerPos = ComputeMRecAboveBannerPos();
}

Vector2 MediationManager::ComputeMRecAboveBannerPos() const {
    const Vector2 size = canvasRect->GetRect().Size();
    // Converts canvas units to the SDK's position units, the reverse of ComputeBannerHeight. With
    // a 1080 x 2400 canvas, scale 1, density 3 and a full safe area, x is 540 / 3 - 150 = 30. A
    // banner and distance of 180 together give y as 2220 / 3 - 250 = 490.
    const float pixelsPerUnit = canvas->ScaleFactor() / AdMediation::ScreenDensity();
    const float safeShare = safeAreaRect->AnchorMax().y - safeAreaRect->AnchorMin().y;
    return {size.x * 0.5f * pixelsPerUnit - MRecHalfSize.x,
            (size.y * safeShare - (bannerHeight + bannerAndMRecDistance)) * pixelsPerUnit - MRecHalfSize.y};
}

void MediationManager::ShowMRecAboveBanner() {
    AdMediation::UpdateMRecPosition(mrecAboveBannerPos);
    ShowMRec();
}

void MediationManager::ShowMRec() {
    if (AdsOnAndNotRemoved() && AdsManager::Ins()->MrecEnabled) AdMediation::ShowAdView(AdFormat::MRec);
}

void MediationManager::HideMRec() { AdMediation::HideAdView(AdFormat::MRec); }

void MediationManager::DestroyMRec() { AdMediation::DestroyAdView(AdFormat::MRec); }

void MediationManager::AdNotLoadedYet() {
    // The earlier routine would otherwise hide the new notice too soon. For requests at 0 and 0.6
    // seconds the notice now goes at 1.6 seconds and not at 1.0.
    StopRoutine(adNotLoadedYetRoutine);
    adNotLoadedYetRoutine = StartRoutine(AdNotLoadedYetRoutine());
}

Routine MediationManager::AdNotLoadedYetRoutine() {
    // Off first, so that a notice already showing starts over.
    adNotLoadedYet->SetActive(false);
    adNotLoadedYet->SetActive(true);
    co_await WaitFor::Seconds(NoticeSeconds);
    adNotLoadedYet->SetActive(false);
}

bool MediationManager::IsInternetAvailable() const { return Reachability::IsReachable(); }

void MediationManager::LogAdRevenue(const AdInfo& adInfo) {
    try {
        // Filled by position, so the order must match the fields of ImpressionData. Four strings
        // in a row would be swapped without a compile error.
        const ImpressionData impression{adInfo.AdUnitIdentifier, adInfo.AdFormat,
                                        adInfo.NetworkName,      adInfo.Placement,
                                        adInfo.Revenue,          AdMediation::Configuration().CountryCode()};
        AnalyticsSink().LogAdRevenue(impression);
        AttributionSink().LogAdRevenue(impression);
    } catch (const std::exception& exception) {
        // A failing report is logged and goes no further, so it cannot disturb the SDK callback
        // that led here. If the analytics call throws, the attribution report for that impression
        // is skipped.
        Log::Error(exception.what());
    }
}
