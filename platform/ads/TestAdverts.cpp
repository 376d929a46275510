#include "platform/ads/TestAdverts.h"

#include "platform/ads/AdServer.h"
#include "platform/ads/TestAdvertCard.h"
#include "platform/ads/TestConsentCard.h"

namespace TestAdverts {

AdScript& Script() { return RunState<AdServer>().script; }

AdDevice& Device() { return RunState<AdServer>().device; }

const std::vector<std::string>& Calls() { return RunState<AdServer>().calls; }

bool IsOnScreen() { return static_cast<bool>(RunState<AdServer>().card); }

void Close() {
    // With no advert open this does nothing, so a test may call it at any moment.
    if (IsOnScreen()) RunState<AdServer>().card->Close();
}

bool IsBannerOnScreen() { return static_cast<bool>(RunState<AdServer>().bannerStrip); }

bool IsConsentFlowOnScreen() { return static_cast<bool>(RunState<AdServer>().consentCard); }

void AnswerConsent(bool granted) {
    if (IsConsentFlowOnScreen()) RunState<AdServer>().consentCard->OnClickAnswer(granted);
}

}  // namespace TestAdverts
