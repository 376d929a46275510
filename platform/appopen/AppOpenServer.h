#pragma once

#include <string>
#include <vector>

#include "platform/appopen.h"

class TestAdvertCard;

// The state behind AppOpenAds and TestAppOpenAds. Private to the platform.
class AppOpenServer {
public:
    AppOpenServer();

    AppOpenServer& Called(std::string call);

    AdScript script;
    std::vector<std::string> calls;
    bool isInitialized = false;
    Event<AppState> appStateChanged;
    Ref<TestAdvertCard> card;
};
