#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"

// What one impression earned.
struct AdValue {
    long long ValueMicros = 0;
    std::string CurrencyCode;
};

// A loaded app-open advert of the second ad SDK. Its events come on the frame thread, in a later frame than the call.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    explicit AppOpenAd(std::string unitId);

    // Loaded and neither shown nor destroyed.
    bool CanShowAd() const;
    void Show();
    void Destroy();
    std::string ResponseInfo() const;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const std::string&> OnAdFullScreenContentFailed;
    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;

private:
    std::string unitId;
    bool isUsed = false;
};

// Stands in for the second ad SDK, which serves app-open adverts.
namespace AppOpenAds {

// `onInitialized` runs once the SDK has started.
void Initialize(Action onInitialized);
// Either an advert or the error's text; an empty advert without an error object is possible too.
using LoadHandler = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<std::string>& error)>;
void Load(const std::string& unitId, LoadHandler onLoaded);

}  // namespace AppOpenAds

enum class AppState { Background, Foreground };

// The SDK's notices of the app leaving and coming back. Going away they follow the engine's pause notices (and so its
// save); coming back they come before its resume notices.
namespace AppStateEventNotifier {

Event<AppState>& AppStateChanged();

}  // namespace AppStateEventNotifier
