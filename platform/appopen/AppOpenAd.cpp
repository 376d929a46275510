/*
 * Calls are written to the run's `AppOpenServer` at once, while their outcomes go through
 * `SdkQueue` and depend on the server's script. `Load` hands out an advert, and `Show` spends it
 * and puts a test card on screen whose closing comes back as an event. `Initialize` must have
 * taken effect before a queued load runs, or that load fails.
 */
#include "platform/appopen/AppOpenAd.h"

#include "platform/ads/TestAdvertCard.h"
#include "platform/appopen/AppOpenServer.h"
#include "platform/sdk/SdkQueue.h"

namespace {

AppOpenServer& Server() { return RunState<AppOpenServer>(); }

constexpr long long MicrosPerDollar = 1000000;

}  // namespace

AppOpenAd::AppOpenAd(std::string unitId) : unitId(std::move(unitId)) {}

bool AppOpenAd::CanShowAd() const { return !isUsed; }

std::string AppOpenAd::ResponseInfo() const { return Format("test app-open advert of {0}", unitId); }

void AppOpenAd::Destroy() {
    Server().Called("Destroy");
    isUsed = true;
}

void AppOpenAd::Show() {
    AppOpenServer& server = Server().Called("Show " + unitId);
    // Read before the advert is marked used, or every show would refuse itself. A failed show
    // spends the advert too.
    const bool wasShowable = CanShowAd();
    isUsed = true;
    // The advert lives until its last event has been delivered, whoever still holds it.
    SdkQueue::Post([self = shared_from_this(), &server, wasShowable] {
        if (!wasShowable) return self->OnAdFullScreenContentFailed.Invoke("The advert was already used");
        if (server.card) return self->OnAdFullScreenContentFailed.Invoke("Another advert is on screen");
        if (!server.script.DisplaysSucceed) {
            return self->OnAdFullScreenContentFailed.Invoke("The advert could not be shown");
        }
        Log::Info(Format("Test advert on screen: {0}", self->unitId));
        server.card = &TestAdvertCard::Open("Test app-open advert", false, server.script, [self](bool) {
            SdkQueue::Post([self] { self->OnAdFullScreenContentClosed.Invoke(); });
        });
        self->OnAdFullScreenContentOpened.Invoke();
        self->OnAdImpressionRecorded.Invoke();
        // Whole micros, with any fraction cut off: revenue of 0.5 becomes 500000.
        const AdValue value{static_cast<long long>(server.script.Revenue * MicrosPerDollar), "USD"};
        SdkQueue::Post([self, value] { self->OnAdPaid.Invoke(value); });
    });
}

namespace AppOpenAds {

void Initialize(Action onInitialized) {
    AppOpenServer& server = Server().Called("Initialize");
    SdkQueue::Post([&server, onInitialized = std::move(onInitialized)] {
        server.isInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void Load(const std::string& unitId, LoadHandler onLoaded) {
    AppOpenServer& server = Server().Called("Load " + unitId);
    SdkQueue::Post([&server, unitId, onLoaded = std::move(onLoaded)] {
        // The first failed check decides the error. `onLoaded` is called without a test for empty,
        // so it has to be callable, unlike `onInitialized`.
        if (!server.isInitialized) return onLoaded(nullptr, "The SDK has not been started");
        if (!server.script.LoadsSucceed) return onLoaded(nullptr, "No fill");
        onLoaded(std::make_shared<AppOpenAd>(unitId), std::nullopt);
    });
}

}  // namespace AppOpenAds

Event<AppState>& AppStateEventNotifier::AppStateChanged() { return Server().appStateChanged; }
