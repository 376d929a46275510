#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "platform/ads.h"
#include "services/ads/MediationAdUnitIdConfig.h"

// Keeps an interstitial and a rewarded advert loaded and shows them. It has no banner, medium rectangle or consent
// flow yet, and reports nothing to analytics.
class MediationManager final : public SingletonComponent<MediationManager> {
public:
    // Set by the scene builder.
    Ref<SceneObject> blocker;  // up from a request until the advert is on screen
    Ref<SceneObject> adNotLoadedYet;
    MediationAdUnitIdConfig adUnitId;

    void Init();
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

    // Tells the player, for a second, that there is no advert to watch.
    void AdNotLoadedYet();
    bool IsInternetAvailable() const;

private:
    struct LoadState {
        bool loading = false;
        int retryAttempt = 0;
    };

    void OnSdkInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpUnit(AdFormat format, LoadState& state, void (MediationManager::*load)());
    void Load(AdFormat format, const std::string& unitId, LoadState& state);
    void OnInterstitialOver();
    void OnRewardedOver();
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
    Action onInterstitialFinish;
    Action onRewardedFail;
    Action onRewardedSuccess;
};
