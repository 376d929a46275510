#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "services/ads/AppOpenConfig.h"
#include "services/ads/InterstitialConfig.h"
#include "services/ads/InterstitialSessionData.h"

// The game's one authority on adverts: whether one is due, and the way to show it.
class AdsManager final : public SingletonComponent<AdsManager> {
public:
    static constexpr const char* AdsRemovedKey = "AdsRemoved";

    bool AdsEnabled = true;
    ::InterstitialConfig InterstitialConfig;
    ::InterstitialSessionData InterstitialSessionData;
    ::AppOpenConfig AppOpenConfig;
    bool MrecEnabled = false;  // the medium rectangle may be shown

    // Reads the stored state and starts the ad services once the remote configuration is in.
    void Init();
    bool AdsRemoved() const { return adsRemoved; }

    void OnWin();
    void OnLose();
    void OnBackHome();
    void ResetInterstitialTimerMax();
    void ResetInterstitialSessionData();

    bool InterstitialEnabled() const;
    // Whether the gaps after the last interstitial and the last rewarded advert are both over.
    bool IsMinCappingDone() const;
    bool IsWinInterstitial() const;
    bool IsLoseInterstital() const;
    bool IsBackHomeInterstitial() const;
    bool IsDropBoxInterstitial() const;

    // `onFinish` runs exactly once: at once when nothing is shown, else when the advert is over.
    void ShowInterstitial(Action onFinish);
    // The same, whatever the gaps.
    void ForceShowInterstitial(Action onFinish);
    // At most one of the two actions runs; either may be empty.
    void ShowRewarded(const std::string& buttonName, const std::string& placement, Action onSuccess,
                      Action onFail = {});

protected:
    void Update() override;

private:
    Routine InitRoutine();
    bool IsDue(int count, int threshold) const;

    bool adsRemoved = false;
};
