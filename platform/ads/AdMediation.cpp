/*
 * Forwards a mediation-style API to the shared AdServer, which holds all the state. Commands are
 * first written to the server's call log through Called, which returns the server so that the
 * action can be chained onto it. Queries and access to the callbacks leave no entry in the log.
 */
#include "platform/ads/AdMediation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ads/AdServer.h"

namespace {

AdServer& Server() { return RunState<AdServer>(); }
AdServer& Called(std::string call) { return Server().Called(std::move(call)); }

const char* ViewName(AdFormat format) { return format == AdFormat::Banner ? "Banner" : "MRec"; }

}  // namespace

std::string SdkConfiguration::CountryCode() const {
    // The value is empty before the SDK has started as well as when the device is set to fail, so
    // both cases throw.
    if (!countryCode) throw std::runtime_error("The SDK could not read the country code");
    return *countryCode;
}

namespace AdMediation {

// Only logged: the consent on record is changed by AdServer::AnswerConsent, not here.
void SetHasUserConsent(bool hasConsent) { Called(Format("SetHasUserConsent {0}", hasConsent)); }

void Initialize() { Called("Initialize").Initialize(); }

Event<>& Initialized() { return Server().initialized; }

bool IsInitialized() { return Server().isInitialized; }

const SdkConfiguration& Configuration() { return Server().configuration; }

ConsentStatus Consent() { return Server().device.Consent; }

void ShowCmpForExistingUser(std::function<void(ConsentStatus)> onCompleted) {
    Called("ShowCmpForExistingUser").AskConsent(std::move(onCompleted));
}

void ShowMediationDebugger() {
    Called("ShowMediationDebugger");
    Log::Info("The test mediation has no debugger to show; its adverts come from the stand-in");
}

// The map creates the unit on first use, so handlers can be bound before any Load, and the
// reference stays valid as other formats are added.
AdCallbacks& Callbacks(AdFormat format) { return Server().units[format].callbacks; }

void Load(AdFormat format, const std::string& unitId) {
    Server().units[format].unitId = unitId;
    Called("Load " + unitId).Load(format);
}

bool IsReady(AdFormat format) { return Server().units[format].isReady; }

// The unit id is only logged here; the advert shown and paid for carries the id of the last Load.
void Show(AdFormat format, const std::string& unitId) { Called("Show " + unitId).Show(format); }

void CreateAdView(AdFormat format, const std::string& unitId, AdViewPosition /*position*/) {
    Called(Format("Create{0} {1}", ViewName(format), unitId)).CreateView(format, unitId);
}

void SetBannerExtraParameter(const std::string& key, const std::string& value) {
    AdServer& server = Called(Format("SetBannerExtraParameter {0} {1}", key, value));
    // Only the exact text "True" switches it on. Any other value of this key switches it off, and
    // other keys are just logged.
    if (key == "adaptive_banner") server.isBannerAdaptive = value == "True";
}

void SetBannerBackgroundColor(Color color) { Called("SetBannerBackgroundColor").bannerColor = color; }

void ShowAdView(AdFormat format) { Called(Format("Show{0}", ViewName(format))).SetViewShown(format, true); }

void HideAdView(AdFormat format) { Called(Format("Hide{0}", ViewName(format))).SetViewShown(format, false); }

void DestroyAdView(AdFormat format) { Called(Format("Destroy{0}", ViewName(format))).DestroyView(format); }

void UpdateMRecPosition(Vector2 position) { Called(Format("UpdateMRecPosition {0} {1}", position.x, position.y)); }

// An anchored adaptive banner is about a seventh of the screen's width tall, within the standard sizes.
float AdaptiveBannerHeight(float width) {
    // Pixels divided by density give units: 1080 pixels at density 3 are 360 units, and 15 percent
    // of that is 54. A width of 200 gives 30, which is raised to 50.
    const float widthUnits = width < 0 ? static_cast<float>(Screen::Width()) / ScreenDensity() : width;
    return std::clamp(std::round(widthUnits * 0.15f), 50.0f, 90.0f);
}

float ScreenDensity() { return Server().device.Density; }

bool IsTablet() { return Server().device.IsTablet; }

}  // namespace AdMediation
