#pragma once

#include <memory>

#include "core/SingletonComponent.h"
#include "platform/appopen.h"
#include "platform/datetime.h"
#include "services/ads/AppOpenAdUnitIdConfig.h"

// The full-screen advert shown at launch and on coming back to the app, when the app-open policy asks for it. It
// holds one advert at most, for four hours after it loaded.
class AppOpenAdManager final : public SingletonComponent<AppOpenAdManager> {
public:
    static constexpr double HoursValid = 4;

    // Set by the scene builder.
    bool useAppOpenAdTestId = false;
    AppOpenAdUnitIdConfig adUnitId;

    // Starts the SDK, then loads, whether adverts are on or not.
    void Init();
    void LoadAppOpenAd();
    // Held, showable and not yet stale by the device's clock.
    bool IsAppOpenAdAvailable() const;
    // Nothing while adverts are off; without an advert it loads one instead.
    void ShowAppOpenAd();
    void OnAppStateChanged(AppState state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAdLoaded(std::shared_ptr<AppOpenAd> ad, const std::optional<std::string>& error);

    bool loadingAppOpen = false;
    std::shared_ptr<AppOpenAd> appOpenAd;
    DateTime expireTime;
};
