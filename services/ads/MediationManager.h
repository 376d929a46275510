#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "platform/ads.h"
#include "services/ads/MediationAdUnitIdConfig.h"

class Canvas;

// Keeps an interstitial and a rewarded advert loaded and shows them, places the banner and the medium rectangle,
// asks for consent and reports every paid impression.
class MediationManager final : public SingletonComponent<MediationManager> {
public:
    static constexpr float UnknownBannerHeight = 168;

    // Set by the scene builder.
    bool showMediationDebugger = false;
    bool adaptiveBanner = true;
    float bannerAndMRecDistance = 50;  // canvas units between the banner's top and the medium rectangle
    Canvas* canvas = nullptr;          // its scale turns canvas units into pixels
    Ref<SceneObject> blocker;          // up from a request until the advert is on screen
    Ref<SceneObject> adNotLoadedYet;
    RectTransform* canvasRect = nullptr;
    RectTransform* safeAreaRect = nullptr;
    Color bannerColor = Color::Black();
    MediationAdUnitIdConfig adUnitId;

    void Init();
    // One frame after the SDK has started and the formats are set up.
    bool Initialized() const { return initialized; }
    // Runs the two gap timers down.
    void CustomUpdate();
    float InterstitialTimerMin() const { return interstitialTimerMin; }
    float RewardedTimer() const { return rewardedTimer; }

    bool IsInterstitialReady() const;
    void LoadInterstitial();
    // `onFinish` runs exactly once: at once when nothing is shown, else when the advert is over.
    void ShowInterstitial(Action onFinish);
    // The same, whatever the gap timers.
    void ForceShowInterstitial(Action onFinish);
    bool ShowingInterstitial() const { return showingInterstitial; }

    bool IsRewardedAdReady() const;
    void LoadRewardedAd();
    // At most one of the two actions runs.
    void ShowRewarded(const std::string& buttonName, const std::string& placement, Action onSuccess, Action onFail);
    bool ShowingInterstitialOrRewarded() const { return showingInterstitial || showingRewarded; }

    // Whether the player lives where the consent rules apply; false until the SDK has started.
    bool PrivacyOptionsRequired() const;
    // The consent flow again; its answer decides the has-user-consent flag from then on.
    void ShowCmpForExistingUser();

    // In canvas units: 168 until it is worked out, 0 when adverts are removed.
    float BannerHeight() const { return bannerHeight; }
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const { return bannerShown; }
    // Never called by the game: the medium rectangle is not set up, so showing it shows nothing.
    void InitializeMRecAd();
    void ShowMRecAboveBanner();
    void ShowMRec();
    void HideMRec();
    void DestroyMRec();
    // In SDK position units.
    Vector2 MRecAboveBannerPos() const { return mrecAboveBannerPos; }

    // Tells the player, for a second, that there is no advert to watch.
    void AdNotLoadedYet();
    bool IsInternetAvailable() const;
    // Sends one paid impression to both event sinks.
    void LogAdRevenue(const AdInfo& adInfo);

private:
    struct LoadState {
        bool isSetUp = false;  // no load is asked for before the format's callbacks are in place
        bool loading = false;
        int retryAttempt = 0;
    };

    void OnSdkInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpUnit(AdFormat format, LoadState& state, void (MediationManager::*load)());
    void Load(AdFormat format, const std::string& unitId, LoadState& state);
    void OnInterstitialOver();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed(const std::string& error);
    float ComputeBannerHeight() const;
    Vector2 ComputeMRecAboveBannerPos() const;
    Routine AdNotLoadedYetRoutine();

    bool initialized = false;
    bool showingInterstitial = false;
    bool showingRewarded = false;
    float interstitialTimerMin = -1.0f;
    float rewardedTimer = -1.0f;
    LoadState interstitialLoad;
    LoadState rewardedLoad;
    bool receivedReward = false;
    std::string rewardedButtonName;
    std::string rewardedPlacement;
    RoutineHandle adNotLoadedYetRoutine;
    Vector2 mrecAboveBannerPos;
    Action onInterstitialFinish;
    Action onRewardedFail;
    Action onRewardedSuccess;
    float bannerHeight = UnknownBannerHeight;
    bool bannerShown = false;
};
