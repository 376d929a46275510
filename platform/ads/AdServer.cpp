/*
 * Imitates an ad SDK whose script and device, partly filled from settings, decide how each request
 * turns out. Load, Show and CreateView post their outcome to SdkQueue, so callers hear back later
 * through the callbacks of the format's unit. A successful Show leads to Present, which opens a
 * card; closing that card posts the reward, if earned, and then Hidden. Banners take another path:
 * each change to a view or its readiness ends in RefreshBanner, which opens or destroys the strip.
 * Posted work refers to this object and its units, so both must outlive the queue's entries.
 */
#include "platform/ads/AdServer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ads/TestAdvertCard.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/ads/TestConsentCard.h"
#include "platform/sdk/SdkQueue.h"
#include "platform/settings.h"

namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MRec: return "MREC";
    }
    return "";
}

ConsentStatus ReadConsent(const std::string& text) {
    if (text == "yes") return ConsentStatus::Granted;
    if (text == "no") return ConsentStatus::Denied;
    // A missing or misspelt setting counts as Unknown, not as Denied.
    return ConsentStatus::Unknown;
}

}  // namespace

AdServer::AdServer() {
    script.LoadsSucceed = Settings::GetBool("ads.fill");
    script.Seconds = Settings::GetFloat("ads.seconds");
    // Nobody can press the close button in a headless run, so adverts there always close by
    // themselves.
    script.ClosesItself = Application::IsHeadless() || Settings::GetBool("ads.autoclose");
    device.IsGdprRegion = Settings::GetBool("ads.gdpr");
    device.Consent = ReadConsent(Settings::GetString("ads.consent"));
}

AdServer& AdServer::Called(std::string call) {
    calls.push_back(std::move(call));
    return *this;
}

void AdServer::Initialize() {
    if (Settings::GetString("ads.sdk_key").empty()) Log::Warning("The ad mediation SDK starts without its SDK key");
    SdkQueue::Post([this] {
        // The flag and the configuration are filled before the event, so its handlers already see
        // a started SDK.
        isInitialized = true;
        configuration.IsGdprRegion = device.IsGdprRegion;
        if (!device.CountryCodeFails) configuration.countryCode = device.CountryCode;
        initialized.Invoke();
    });
}

void AdServer::Load(AdFormat format) {
    // A std::map keeps its elements in place and nothing here erases a unit, so the reference
    // still holds when the queue runs.
    SdkQueue::Post([this, &unit = units[format]] {
        if (!isInitialized) return unit.callbacks.LoadFailed.Invoke("The SDK has not been started");
        if (!script.LoadsSucceed) return unit.callbacks.LoadFailed.Invoke("No fill");
        unit.isReady = true;
        unit.callbacks.Loaded.Invoke();
    });
}

void AdServer::Show(AdFormat format) {
    // Readiness is taken at the call, not when the queue runs: after one Load, a second Show in
    // the same frame gets "No advert is loaded". The advert is used up even if its display then
    // fails.
    SdkQueue::Post([this, format, wasReady = std::exchange(units[format].isReady, false)] {
        const auto& displayFailed = units[format].callbacks.DisplayFailed;
        if (!wasReady) return displayFailed.Invoke("No advert is loaded");
        if (card) return displayFailed.Invoke("Another advert is on screen");
        if (!script.DisplaysSucceed) return displayFailed.Invoke("The advert could not be displayed");
        Present(format);
    });
}

void AdServer::Present(AdFormat format) {
    const AdCallbacks& callbacks = units[format].callbacks;
    Log::Info(Format("Test advert on screen: {0}", units[format].unitId));
    const bool isRewarded = format == AdFormat::Rewarded;
    card = &TestAdvertCard::Open(isRewarded ? "Test rewarded advert" : "Test advert", isRewarded, script,
                                 [&callbacks](bool isRewardEarned) {
                                     // Posted ahead of Hidden, so a listener knows about the
                                     // reward before it handles the closing.
                                     if (isRewardEarned)
                                         SdkQueue::Post([&callbacks] { callbacks.RewardReceived.Invoke(); });
                                     SdkQueue::Post([&callbacks] { callbacks.Hidden.Invoke(); });
                                 });
    // Invoked directly while the payment is queued, which keeps RevenuePaid after Displayed.
    callbacks.Displayed.Invoke();
    PayFor(format);
}

void AdServer::PayFor(AdFormat format) {
    const Unit& unit = units[format];
    const AdInfo info{unit.unitId, FormatName(format), "Test network", "", script.Revenue};
    // The info is copied, so a later Load with another unit id does not alter a payment already
    // queued.
    SdkQueue::Post([&unit, info] { unit.callbacks.RevenuePaid.Invoke(info); });
}

void AdServer::CreateView(AdFormat format, const std::string& unitId) {
    units[format].unitId = unitId;
    views[format].isCreated = true;
    SdkQueue::Post([this, format] {
        Unit& unit = units[format];
        // The view may have been destroyed since the call, and must not become ready again.
        if (!views[format].isCreated) return;
        if (!isInitialized) return unit.callbacks.LoadFailed.Invoke("The SDK has not been started");
        if (!script.LoadsSucceed) return unit.callbacks.LoadFailed.Invoke("No fill");
        unit.isReady = true;
        unit.callbacks.Loaded.Invoke();
        RefreshBanner();
    });
}

void AdServer::SetViewShown(AdFormat format, bool isShown) {
    views[format].isShown = isShown;
    RefreshBanner();
}

void AdServer::DestroyView(AdFormat format) {
    // This drops the impression flag too: a banner created anew pays again, while hiding and
    // showing the same one does not.
    views.erase(format);
    units[format].isReady = false;
    RefreshBanner();
}

// Only the banner is drawn: the game never creates its medium rectangle.
void AdServer::RefreshBanner() {
    const View& banner = views[AdFormat::Banner];
    const bool isVisible = banner.isCreated && banner.isShown && units[AdFormat::Banner].isReady;
    // Acts only on a change, so repeated calls neither stack strips nor destroy one that is not
    // there.
    if (isVisible == static_cast<bool>(bannerStrip)) return;
    if (!isVisible) return Destroy(bannerStrip->Object());
    bannerStrip = &TestBannerStrip::Open(BannerPixels(), bannerColor);
    if (!std::exchange(views[AdFormat::Banner].hasImpression, true)) PayFor(AdFormat::Banner);
}

float AdServer::BannerPixels() const {
    // A fixed banner on a tablet of density 2 is 90 * 2 = 180 pixels tall.
    const float height = isBannerAdaptive ? AdMediation::AdaptiveBannerHeight() : (device.IsTablet ? 90.0f : 50.0f);
    return height * device.Density;
}

void AdServer::AskConsent(std::function<void(ConsentStatus)> onCompleted) {
    onConsent = std::move(onCompleted);
    // A second request while the card is open replaces the callback and keeps the card, so only
    // the latest caller gets the answer.
    if (!consentCard)
        consentCard = &TestConsentCard::Open(
            script, [this](bool granted) { AnswerConsent(granted ? ConsentStatus::Granted : ConsentStatus::Denied); },
            device.ConsentAnswer == ConsentStatus::Granted);
}

void AdServer::AnswerConsent(ConsentStatus answer) {
    device.Consent = answer;
    if (consentCard) Destroy(consentCard->Object());
    // The member is emptied before the callback runs, so one request is answered at most once and
    // the callback may ask again.
    SdkQueue::Post([answer, onCompleted = std::exchange(onConsent, {})] {
        if (onCompleted) onCompleted(answer);
    });
}
