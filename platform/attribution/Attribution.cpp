/*
 * Records what the game would report for attribution. Each call adds a short line to a log kept
 * for the run, then writes its name and parameters to the event file; the values go only to the
 * file.
 */
#include "platform/attribution/Attribution.h"

#include "platform/engine.h"
#include "platform/sdk/EventFile.h"

namespace {

constexpr const char* Sink = "attribution";

struct AttributionLog {
    std::vector<std::string> calls;
};

std::vector<EventParameter> AsParameters(const AttributionValues& values) {
    std::vector<EventParameter> parameters;
    parameters.reserve(values.size());
    for (const auto& [name, value] : values) parameters.emplace_back(name, value);
    return parameters;
}

}  // namespace

namespace Attribution {

void SendEvent(const std::string& name, const AttributionValues& values) {
    RunState<AttributionLog>().calls.push_back("SendEvent " + name);
    EventFile::Write(Sink, "event", name, AsParameters(values));
}

void LogAdRevenue(const AdRevenueData& revenue, const AttributionValues& additionalParameters) {
    RunState<AttributionLog>().calls.push_back("LogAdRevenue " + revenue.MonetizationNetwork);
    std::vector<EventParameter> parameters = {
        {"mediation_network", revenue.MediationNetwork}, {"currency", revenue.Currency}, {"revenue", revenue.Revenue}};
    // The caller's values follow the three fixed ones in their own order. Names are not compared,
    // so a second "currency" would be passed on beside the first.
    for (EventParameter& parameter : AsParameters(additionalParameters)) parameters.push_back(std::move(parameter));
    EventFile::Write(Sink, "revenue", revenue.MonetizationNetwork, parameters);
}

}  // namespace Attribution

const std::vector<std::string>& TestAttribution::Calls() { return RunState<AttributionLog>().calls; }
