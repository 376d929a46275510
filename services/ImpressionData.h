#pragma once

#include <string>

// One paid advert impression, as the mediated ad units report it to both event sinks.
struct ImpressionData {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  // in US dollars
    std::string CountryCode;
};
