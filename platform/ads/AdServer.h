#pragma once

#include <map>

#include "platform/ads.h"

class TestAdvertCard;

// The state behind AdMediation and TestAdverts. Private to the platform.
class AdServer {
public:
    struct Unit {
        AdCallbacks callbacks;
        bool isReady = false;
    };

    AdServer();

    void Initialize();
    void Load(AdFormat format);
    void Show(AdFormat format);

    AdScript script;
    std::vector<std::string> calls;
    Event<> initialized;
    std::map<AdFormat, Unit> units;
    Ref<TestAdvertCard> card;

private:
    void Present(AdFormat format);

    bool isInitialized = false;
};
