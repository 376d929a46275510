/*
 * Records each call as a line of text in the run's AnalyticsService, which TestAnalytics exposes,
 * and writes events and user properties to the event file. The dependency check writes nothing
 * there: it posts the scripted status to the SDK queue.
 */
#include "platform/analytics/Analytics.h"

#include "platform/sdk/EventFile.h"
#include "platform/sdk/SdkQueue.h"

namespace {

constexpr const char* Sink = "analytics";

struct AnalyticsService {
    AnalyticsScript script;
    std::vector<std::string> calls;
};

AnalyticsService& Service() { return RunState<AnalyticsService>(); }

}  // namespace

namespace Analytics {

void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
    Service().calls.emplace_back("CheckDependencies");
    // The status is copied now, so a script changed before the answer arrives affects only later
    // checks.
    SdkQueue::Post([status = Service().script.Dependencies, onAnswer = std::move(onAnswer)] { onAnswer(status); });
}

void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Service().calls.push_back("LogEvent " + name);
    EventFile::Write(Sink, "event", name, parameters);
}

void SetUserProperty(const std::string& name, const std::string& value) {
    Service().calls.push_back("SetUserProperty " + name + " " + value);
    // The property's value travels as a single parameter named "value".
    const AnalyticsParameter parameters[] = {{"value", value}};
    EventFile::Write(Sink, "user_property", name, parameters);
}

}  // namespace Analytics

AnalyticsScript& TestAnalytics::Script() { return Service().script; }

const std::vector<std::string>& TestAnalytics::Calls() { return Service().calls; }
