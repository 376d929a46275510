#include "platform/ads/AdMediation.h"

#include "platform/ads/AdServer.h"
#include "platform/text.h"

namespace {

AdServer& Called(std::string call) {
    auto& server = RunState<AdServer>();
    server.calls.push_back(std::move(call));
    return server;
}

}  // namespace

namespace AdMediation {

void SetHasUserConsent(bool hasConsent) { Called(Format("SetHasUserConsent {0}", hasConsent)); }

void Initialize() { Called("Initialize").Initialize(); }

Event<>& Initialized() { return RunState<AdServer>().initialized; }

AdCallbacks& Callbacks(AdFormat format) { return RunState<AdServer>().units[format].callbacks; }

void Load(AdFormat format, const std::string& unitId) { Called("Load " + unitId).Load(format); }

bool IsReady(AdFormat format) { return RunState<AdServer>().units[format].isReady; }

void Show(AdFormat format, const std::string& unitId) { Called("Show " + unitId).Show(format); }

}  // namespace AdMediation
