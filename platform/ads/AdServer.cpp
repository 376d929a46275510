#include "platform/ads/AdServer.h"

#include <utility>

#include "platform/ads/TestAdvertCard.h"
#include "platform/sdk/SdkQueue.h"
#include "platform/settings.h"

AdServer::AdServer() {
    script.LoadsSucceed = Settings::GetBool("ads.fill");
    script.Seconds = Settings::GetFloat("ads.seconds");
    script.ClosesItself = Application::IsHeadless() || Settings::GetBool("ads.autoclose");
}

void AdServer::Initialize() {
    SdkQueue::Post([this] {
        isInitialized = true;
        initialized.Invoke();
    });
}

void AdServer::Load(AdFormat format) {
    SdkQueue::Post([this, &unit = units[format]] {
        if (!isInitialized) return unit.callbacks.LoadFailed.Invoke("The SDK has not been started");
        if (!script.LoadsSucceed) return unit.callbacks.LoadFailed.Invoke("No fill");
        unit.isReady = true;
        unit.callbacks.Loaded.Invoke();
    });
}

void AdServer::Show(AdFormat format) {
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
    card = &TestAdvertCard::Open(format, script, [&callbacks](bool isRewardEarned) {
        if (isRewardEarned) SdkQueue::Post([&callbacks] { callbacks.RewardReceived.Invoke(); });
        SdkQueue::Post([&callbacks] { callbacks.Hidden.Invoke(); });
    });
    callbacks.Displayed.Invoke();
}
