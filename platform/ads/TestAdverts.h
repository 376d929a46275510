#pragma once

#include <string>
#include <vector>

#include "platform/ads/ConsentStatus.h"

// How the test adverts behave. The mediation stand-in's starts from the "ads." settings, the app-open one's from
// the "appopen." ones.
struct AdScript {
    bool LoadsSucceed = true;
    bool DisplaysSucceed = true;
    // How long an advert runs; a rewarded one closed sooner gives no reward.
    float Seconds = 0.0f;
    // Whether an advert that has run closes without the player, as it does when there is no window.
    bool ClosesItself = false;
    double Revenue = 0.0005;  // US dollars per impression
};

// What the mediation stand-in learns about the device and the player at its start.
struct AdDevice {
    bool IsGdprRegion = false;
    std::string CountryCode = "US";
    bool CountryCodeFails = false;
    float Density = 2.625f;
    bool IsTablet = false;
    // The consent on record, and the answer that the consent flow gets when nobody is there to give one.
    ConsentStatus Consent = ConsentStatus::Unknown;
    ConsentStatus ConsentAnswer = ConsentStatus::Denied;
};

// The controls of the mediation stand-in, for tests and tools.
namespace TestAdverts {

AdScript& Script();
AdDevice& Device();
// Every call made to the SDK in this run, such as "Load rewarded-unit".
const std::vector<std::string>& Calls();
bool IsOnScreen();
// As the card's close button, "ButtonCloseAdvert", does.
void Close();
bool IsBannerOnScreen();
bool IsConsentFlowOnScreen();
// As the consent card's buttons do.
void AnswerConsent(bool granted);

}  // namespace TestAdverts
