#pragma once

#include "core/SingletonComponent.h"

// The advert shown when the app opens. It loads and shows nothing yet.
class AppOpenAdManager final : public SingletonComponent<AppOpenAdManager> {
public:
    bool IsAppOpenAdAvailable() const { return false; }
    void ShowAppOpenAd() {}
};
