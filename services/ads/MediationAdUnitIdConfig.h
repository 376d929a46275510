#pragma once

#include <string>

// The mediation SDK's ad unit ids.
struct MediationAdUnitIdConfig {
    std::string Interstitial;
    std::string Rewarded;
};
