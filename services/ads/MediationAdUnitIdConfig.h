#pragma once

#include <string>

// The mediation SDK's ad unit ids. AppOpen is not used: app-open adverts come from the second ad SDK.
struct MediationAdUnitIdConfig {
    std::string Interstitial;
    std::string Rewarded;
    std::string Banner;
    std::string Mrec;
    std::string AppOpen;
};
