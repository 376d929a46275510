#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/EventParameter.h"

using AnalyticsParameter = EventParameter;

// What the SDK's dependency check finds on the device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// Stands in for an analytics SDK. Events and user properties go to the event file of the data folder.
namespace Analytics {

// Whether the SDK can run here. The answer comes in a later frame.
void CheckDependencies(std::function<void(DependencyStatus)> onAnswer);
void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
void SetUserProperty(const std::string& name, const std::string& value);

}  // namespace Analytics

// How the analytics stand-in behaves.
struct AnalyticsScript {
    DependencyStatus Dependencies = DependencyStatus::Available;
};

// The controls of the analytics stand-in, for tests and tools.
namespace TestAnalytics {

AnalyticsScript& Script();
// Every call made to the SDK in this run, such as "LogEvent level_start" or "SetUserProperty Level 2".
const std::vector<std::string>& Calls();

}  // namespace TestAnalytics
