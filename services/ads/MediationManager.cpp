#include "services/ads/MediationManager.h"

#include <algorithm>
#include <utility>

#include "core/DeferredCallExtensions.h"
#include "core/WaitFor.h"
#include "platform/reachability.h"
#include "services/ads/AdsManager.h"
#include "shell/GamePref.h"

using DeferredCallExtensions::TryInvoke;

namespace {

constexpr int MaxRetryExponent = 6;
constexpr float NoticeSeconds = 1.0f;

bool AdsEnabled() { return AdsManager::Ins()->AdsEnabled; }

bool InterstitialsAllowed() { return AdsEnabled() && !AdsManager::Ins()->AdsRemoved(); }

}  // namespace

void MediationManager::Init() {
    if (!AdsEnabled()) return;
    AdMediation::Initialized().Add({this, &MediationManager::OnSdkInitialized});
    AdMediation::SetHasUserConsent(true);
    AdMediation::Initialize();
}

void MediationManager::OnSdkInitialized() {
    if (InterstitialsAllowed()) SetUpInterstitial();
    if (AdsEnabled()) SetUpRewarded();
    DeferredCallExtensions::InvokeNextFrame(this, [this] { initialized = true; });
}

void MediationManager::CustomUpdate() {
    if (interstitialTimerMin > 0) interstitialTimerMin -= Time::DeltaTime();
    if (rewardedTimer > 0) rewardedTimer -= Time::DeltaTime();
}

void MediationManager::SetUpUnit(AdFormat format, LoadState& state, void (MediationManager::*load)()) {
    const Ref<MediationManager> self = this;
    AdCallbacks& callbacks = AdMediation::Callbacks(format);
    callbacks.Loaded.Add([self, &state] {
        if (self) state = {};
    });
    callbacks.LoadFailed.Add([self, &state, load](const std::string&) {
        if (!self) return;
        state.loading = false;
        const auto delay = static_cast<float>(1 << std::min(MaxRetryExponent, ++state.retryAttempt));
        DeferredCallExtensions::Invoke(self.Get(), delay, [self, load] { (*self.*load)(); });
    });
    callbacks.Displayed.Add([self] { self->blocker->SetActive(false); });
    (this->*load)();
}

void MediationManager::Load(AdFormat format, const std::string& unitId, LoadState& state) {
    if (state.loading || !IsInternetAvailable() || AdMediation::IsReady(format)) return;
    state.loading = true;
    AdMediation::Load(format, unitId);
}

void MediationManager::SetUpInterstitial() {
    const Ref<MediationManager> self = this;
    AdCallbacks& callbacks = AdMediation::Callbacks(AdFormat::Interstitial);
    callbacks.DisplayFailed.Add([self](const std::string&) { self->OnInterstitialOver(); });
    callbacks.Hidden.Add([self] {
        self->OnInterstitialOver();
        ++GamePref::Ins().AdsInterCount;
    });
    SetUpUnit(AdFormat::Interstitial, interstitialLoad, &MediationManager::LoadInterstitial);
}

bool MediationManager::IsInterstitialReady() const { return AdMediation::IsReady(AdFormat::Interstitial); }

void MediationManager::LoadInterstitial() {
    if (InterstitialsAllowed()) Load(AdFormat::Interstitial, adUnitId.Interstitial, interstitialLoad);
}

void MediationManager::ShowInterstitial(Action onFinish) {
    if (interstitialTimerMin > 0 || rewardedTimer > 0) return TryInvoke(onFinish);
    ForceShowInterstitial(std::move(onFinish));
}

void MediationManager::ForceShowInterstitial(Action onFinish) {
    if (!InterstitialsAllowed() || !IsInterstitialReady()) {
        LoadInterstitial();
        return TryInvoke(onFinish);
    }
    showingInterstitial = true;
    interstitialTimerMin = static_cast<float>(AdsManager::Ins()->InterstitialConfig.InterstitialCappingMin);
    blocker->SetActive(true);
    onInterstitialFinish = std::move(onFinish);
    AdMediation::Show(AdFormat::Interstitial, adUnitId.Interstitial);
}

void MediationManager::OnInterstitialOver() {
    showingInterstitial = false;
    blocker->SetActive(false);
    LoadInterstitial();
    TryInvoke(std::exchange(onInterstitialFinish, {}));
}

void MediationManager::SetUpRewarded() {
    const Ref<MediationManager> self = this;
    AdCallbacks& callbacks = AdMediation::Callbacks(AdFormat::Rewarded);
    callbacks.RewardReceived.Add([self] {
        self->receivedReward = true;
        ++GamePref::Ins().AdsRewardCount;
    });
    callbacks.DisplayFailed.Add([self](const std::string&) { self->OnRewardedOver(); });
    callbacks.Hidden.Add({this, &MediationManager::OnRewardedOver});
    SetUpUnit(AdFormat::Rewarded, rewardedLoad, &MediationManager::LoadRewardedAd);
}

bool MediationManager::IsRewardedAdReady() const { return AdMediation::IsReady(AdFormat::Rewarded); }

void MediationManager::LoadRewardedAd() {
    if (AdsEnabled()) Load(AdFormat::Rewarded, adUnitId.Rewarded, rewardedLoad);
}

void MediationManager::ShowRewarded(const std::string& buttonName, const std::string& placement, Action onSuccess,
                                    Action onFail) {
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
    rewardedTimer = static_cast<float>(AdsManager::Ins()->InterstitialConfig.RewardedCapping);
    AdMediation::Show(AdFormat::Rewarded, adUnitId.Rewarded);
}

void MediationManager::OnRewardedOver() {
    showingRewarded = false;
    blocker->SetActive(false);
    LoadRewardedAd();
    const Action onSuccess = std::exchange(onRewardedSuccess, {});
    const Action onFail = std::exchange(onRewardedFail, {});
    TryInvoke(std::exchange(receivedReward, false) ? onSuccess : onFail);
}

void MediationManager::AdNotLoadedYet() {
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
