#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ads/ConsentStatus.h"
#include "platform/engine.h"

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

// One paid impression, as the SDK describes it.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  // US dollars
};

// What the SDK reports about one format. The failures carry the error's text.
struct AdCallbacks {
    Event<> Loaded;
    Event<const std::string&> LoadFailed;
    Event<> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<> Clicked;
    Event<const AdInfo&> RevenuePaid;  // once per impression, after Displayed
    Event<> RewardReceived;            // before Hidden
    Event<> Hidden;
    Event<> Expanded;  // banner and medium rectangle
    Event<> Collapsed;
};

// Where a banner or a medium rectangle is pinned.
enum class AdViewPosition { BottomCenter, Centered };

// What the SDK learnt at its start.
struct SdkConfiguration {
    bool IsGdprRegion = false;  // the consent rules of the European data-protection regime apply
    // Throws when the SDK could not read it.
    std::string CountryCode() const;

    std::optional<std::string> countryCode;
};

// Stands in for an ad mediation SDK and serves test adverts. Every answer comes in a later frame. The SDK key is the
// SDK's own setting ("ads.sdk_key") and is never written to a log.
namespace AdMediation {

void SetHasUserConsent(bool hasConsent);
void Initialize();
Event<>& Initialized();
bool IsInitialized();
// Empty-handed until the SDK has started.
const SdkConfiguration& Configuration();
// What the consent flow has on record for this player.
ConsentStatus Consent();
// The consent flow for a player who has answered it before; `onCompleted` gets the new answer.
void ShowCmpForExistingUser(std::function<void(ConsentStatus)> onCompleted);
void ShowMediationDebugger();

AdCallbacks& Callbacks(AdFormat format);
void Load(AdFormat format, const std::string& unitId);
bool IsReady(AdFormat format);
// Uses the loaded advert up. Fails to display without one, or while another advert is on screen.
void Show(AdFormat format, const std::string& unitId);

// A banner or a medium rectangle: created once, it loads by itself and shows while it is shown and loaded.
void CreateAdView(AdFormat format, const std::string& unitId, AdViewPosition position);
void SetBannerExtraParameter(const std::string& key, const std::string& value);
void SetBannerBackgroundColor(Color color);
void ShowAdView(AdFormat format);
void HideAdView(AdFormat format);
void DestroyAdView(AdFormat format);
// In SDK position units, from the top left.
void UpdateMRecPosition(Vector2 position);

// Device facts the banner's size is worked out from, in density-independent units.
float AdaptiveBannerHeight(float width = -1);  // -1 is the screen's width
float ScreenDensity();
bool IsTablet();

}  // namespace AdMediation
