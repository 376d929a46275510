#pragma once

#include <string>

// The second ad SDK's unit ids. Interstitial and NativeOverlay are not read.
struct AppOpenAdUnitIdConfig {
    std::string AppOpen;
    std::string AppOpenTestId;
    std::string Interstitial;
    std::string NativeOverlay;
};
