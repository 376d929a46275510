#pragma once

#include <string>
#include <utility>
#include <vector>

// Text values by name, kept in the order they were added.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// One advert impression's revenue, as the attribution SDK takes it.
struct AdRevenueData {
    std::string MonetizationNetwork;
    std::string MediationNetwork;  // one of the SDK's mediation-network identifiers
    std::string Currency;
    double Revenue = 0;
};

// Stands in for an install-attribution SDK. What it would send goes to the event file of the data folder.
namespace Attribution {

// The SDK's identifier for the ad mediation SDK that the game uses.
constexpr const char* AdMediationNetwork = "ad_mediation";

void SendEvent(const std::string& name, const AttributionValues& values);
void LogAdRevenue(const AdRevenueData& revenue, const AttributionValues& additionalParameters);

}  // namespace Attribution

// The call log of the attribution stand-in, for tests and tools.
namespace TestAttribution {

// Every call made to the SDK in this run, such as "SendEvent af_first_open" or "LogAdRevenue mediator".
const std::vector<std::string>& Calls();

}  // namespace TestAttribution
