/*
 * Keeps one app-open advert loaded and shows it when the app returns to the foreground. Init
 * starts the SDK and then the first load, OnAdLoaded stores the result with its expiry time, and
 * closing the advert or failing to show it loads the next. The policy is read from AdsManager, so
 * its configuration should be in place before Init runs.
 */
#include "services/ads/AppOpenAdManager.h"

#include "services/AppReviewManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationManager.h"
#include "shell/GamePref.h"

void AppOpenAdManager::Awake() {
    SingletonComponent::Awake();
    AppStateEventNotifier::AppStateChanged().Add({this, &AppOpenAdManager::OnAppStateChanged});
}

void AppOpenAdManager::OnDestroy() {
    AppStateEventNotifier::AppStateChanged().Remove({this, &AppOpenAdManager::OnAppStateChanged});
}

void AppOpenAdManager::Init() {
    const Ref<AppOpenAdManager> self = this;
    AppOpenAds::Initialize([self] {
        // The SDK may answer after this component is gone, so the reference is tested before use.
        if (self) self->LoadAppOpenAd();
    });
}

void AppOpenAdManager::LoadAppOpenAd() {
    const AppOpenConfig& policy = AdsManager::Ins()->AppOpenConfig;
    // Nothing is loaded if the policy has no occasion to show it. The loading flag keeps a second
    // request from starting while one is under way.
    if ((!policy.ShowOnSwitch && policy.ShowOnOpen == 0) || loadingAppOpen) return;
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();

    loadingAppOpen = true;
    const Ref<AppOpenAdManager> self = this;
    AppOpenAds::Load(useAppOpenAdTestId ? adUnitId.AppOpenTestId : adUnitId.AppOpen,
                     [self](std::shared_ptr<AppOpenAd> ad, const std::optional<std::string>& error) {
                         if (self) self->OnAdLoaded(std::move(ad), error);
                     });
}

void AppOpenAdManager::OnAdLoaded(std::shared_ptr<AppOpenAd> ad, const std::optional<std::string>& error) {
    // Cleared before the result is examined, since a failure that left it set would block all
    // later loads. A failed load sets no retry, and the next ShowAppOpenAd without an advert asks
    // again.
    loadingAppOpen = false;
    if (!ad || error) {
        Log::Error("App open ad failed to load an ad with error: " + error.value_or(""));
        return;
    }
    Log::Info("App open ad loaded with response: " + ad->ResponseInfo());
    // An advert loaded at 10:00 can be shown until just before 14:00.
    expireTime = DeviceClock::Now().AddHours(HoursValid);
    appOpenAd = std::move(ad);
    const Ref<AppOpenAdManager> self = this;
    appOpenAd->OnAdFullScreenContentClosed.Add({this, &AppOpenAdManager::LoadAppOpenAd});
    appOpenAd->OnAdFullScreenContentFailed.Add([self](const std::string&) {
        if (self) self->LoadAppOpenAd();
    });
}

bool AppOpenAdManager::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && DeviceClock::Now() < expireTime;
}

void AppOpenAdManager::ShowAppOpenAd() {
    if (!AdsManager::Ins()->AdsEnabled) return;
    if (!IsAppOpenAdAvailable()) {
        Log::Warning("App open ad is not ready yet.");
        return LoadAppOpenAd();
    }
    appOpenAd->Show();
}

void AppOpenAdManager::OnAppStateChanged(AppState state) {
    const auto mediation = MediationManager::Ins();
    // The review sheet and full-screen adverts can themselves send the app to the background, and
    // coming back from them must not bring up another advert.
    if (AppReviewManager::Ins()->Reviewing() || mediation->ShowingInterstitialOrRewarded() ||
        !AdsManager::Ins()->AppOpenConfig.ShowOnSwitch) {
        return;
    }
    if (state != AppState::Foreground) return;
    if (GamePref::Ins().IsFirstAppOpen && !mediation->Initialized()) return;
    // Availability is tested here as well, so a return without an advert neither logs a warning
    // nor starts a load.
    if (IsAppOpenAdAvailable()) ShowAppOpenAd();
}
