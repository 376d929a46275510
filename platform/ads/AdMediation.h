#pragma once

#include <string>

#include "platform/engine.h"

enum class AdFormat { Interstitial, Rewarded };

// What the SDK reports about one format. The failures carry the error's text.
struct AdCallbacks {
    Event<> Loaded;
    Event<const std::string&> LoadFailed;
    Event<> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<> RewardReceived;  // before Hidden
    Event<> Hidden;
};

// Stands in for an ad mediation SDK and serves test adverts. Every answer comes in a later frame.
namespace AdMediation {

void SetHasUserConsent(bool hasConsent);
void Initialize();
Event<>& Initialized();

AdCallbacks& Callbacks(AdFormat format);
void Load(AdFormat format, const std::string& unitId);
bool IsReady(AdFormat format);
// Uses the loaded advert up. Fails to display without one, or while another advert is on screen.
void Show(AdFormat format, const std::string& unitId);

}  // namespace AdMediation
