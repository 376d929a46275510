#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ads.h"

class TestAdvertCard;
class TestBannerStrip;
class TestConsentCard;

// The state behind AdMediation and TestAdverts. Private to the platform.
class AdServer {
public:
    struct Unit {
        AdCallbacks callbacks;
        std::string unitId;
        bool isReady = false;
    };
    // A banner or a medium rectangle.
    struct View {
        bool isCreated = false;
        bool isShown = false;
        bool hasImpression = false;
    };

    AdServer();

    void Initialize();
    void Load(AdFormat format);
    void Show(AdFormat format);
    void CreateView(AdFormat format, const std::string& unitId);
    void SetViewShown(AdFormat format, bool isShown);
    void DestroyView(AdFormat format);
    void AskConsent(std::function<void(ConsentStatus)> onCompleted);
    void AnswerConsent(ConsentStatus answer);
    // The banner's height on screen, in logical pixels.
    float BannerPixels() const;
    // Adds the call to the log.
    AdServer& Called(std::string call);

    AdScript script;
    AdDevice device;
    std::vector<std::string> calls;
    Event<> initialized;
    bool isInitialized = false;
    SdkConfiguration configuration;
    std::map<AdFormat, Unit> units;
    std::map<AdFormat, View> views;
    bool isBannerAdaptive = true;
    Color bannerColor = Color::Black();
    Ref<TestAdvertCard> card;
    Ref<TestBannerStrip> bannerStrip;
    Ref<TestConsentCard> consentCard;

private:
    void Present(AdFormat format);
    void RefreshBanner();
    void PayFor(AdFormat format);

    std::function<void(ConsentStatus)> onConsent;
};
