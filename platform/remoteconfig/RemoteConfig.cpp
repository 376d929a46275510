/*
 * Plays a remote configuration service from a local file and a script. A fetch ends later, through
 * SdkQueue, and fills one set of values; activation copies that set over a second, and GetValue
 * reads only the second. A new value is therefore seen once FetchAsync and then ActivateAsync have
 * ended. All of them share one service object in RunState, whose script and list of calls the
 * TestRemoteConfig functions expose.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <charconv>
#include <optional>

#include "platform/log.h"
#include "platform/records.h"
#include "platform/sdk/SdkQueue.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace {

using Values = std::map<std::string, std::string>;

struct RemoteConfigService {
    RemoteConfigService() { script.Seconds = Settings::GetFloat("remoteconfig.seconds"); }

    RemoteConfigScript script;
    std::vector<std::string> calls;
    ConfigInfo info;
    std::optional<double> lastFetchAt;  // real seconds since start-up
    Values fetched;
    Values active;
};

RemoteConfigService& Service() { return RunState<RemoteConfigService>(); }

// What the server holds: the file, then the script's values.
Values ServedValues() {
    Values values;
    Records::ReadFile(Application::ContentPath(Settings::GetString("remoteconfig.file")), values);
    for (const auto& [key, value] : Service().script.Values) values[key] = value;
    return values;
}

// With an expiry of 60, values fetched at second 100 are fresh at 159 and stale at 160. If the
// latest fetch is pending or failed, they count as stale at any age.
bool IsCacheFresh(double cacheExpirySeconds) {
    const auto& service = Service();
    return service.lastFetchAt && service.info.LastFetchStatus == LastFetchStatus::Success &&
           Time::RealtimeSinceStartup() - *service.lastFetchAt < cacheExpirySeconds;
}

void EndFetch(bool fromServer, const std::function<void(bool)>& onEnded) {
    auto& service = Service();
    // The outcome is read when the fetch ends, so a script changed while it was pending still
    // decides the result.
    switch (service.script.Outcome) {
        case FetchOutcome::Success:
            // An answer from the cache leaves the fetch time alone, so the values keep ageing from
            // when they were served.
            if (fromServer) {
                service.fetched = ServedValues();
                service.lastFetchAt = Time::RealtimeSinceStartup();
                service.info.FetchTime = DeviceClock::Now();
            }
            service.info.LastFetchStatus = LastFetchStatus::Success;
            return onEnded(true);
        case FetchOutcome::Failure:
            service.info.LastFetchStatus = LastFetchStatus::Failure;
            service.info.LastFetchFailureReason = service.script.FailureReason;
            // True says only that the fetch ran to its end; the failure itself is found through
            // Info().
            return onEnded(true);
        // LastFetchStatus is not updated here, so the Pending set by FetchAsync remains and the
        // next fetch does not use the cache.
        default: return onEnded(false);
    }
}

}  // namespace

const char* ToString(LastFetchStatus status) {
    // Indexed by the enumerator's number, so the names must stay in the enumeration's order.
    constexpr const char* names[] = {"Success", "Failure", "Pending"};
    return names[static_cast<int>(status)];
}

const char* ToString(FetchFailureReason reason) {
    constexpr const char* names[] = {"Invalid", "Throttled", "Error"};
    return names[static_cast<int>(reason)];
}

std::int64_t ConfigValue::LongValue() const {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit: "12abc" gives 12 without an
    // error, and only comparing `stop` with `end` refuses it.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) Fail("a whole number");
    return number;
}

double ConfigValue::DoubleValue() const {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) Fail("a number");
    return number;
}

bool ConfigValue::BooleanValue() const {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    Fail("true or false");
}

void ConfigValue::Fail(const char* kind) const {
    throw RemoteValueError(Format("The remote value of \"{0}\", \"{1}\", is not {2}", key, text, kind));
}

namespace RemoteConfig {

void FetchAsync(double cacheExpirySeconds, std::function<void(bool isCompleted)> onEnded) {
    auto& service = Service();
    // Noted before the throw below, so a fetch that could not start still appears in Calls().
    service.calls.push_back(Format("FetchAsync {0}", cacheExpirySeconds));
    if (service.script.Outcome == FetchOutcome::ThrowsAtStart) {
        throw std::runtime_error("The remote configuration service could not start a fetch");
    }
    // Must come before the status becomes Pending: IsCacheFresh requires Success, so in the other
    // order no fetch would ever be answered from the cache.
    const bool fromServer = !IsCacheFresh(cacheExpirySeconds);
    service.info.LastFetchStatus = LastFetchStatus::Pending;
    SdkQueue::PostAfter(fromServer ? service.script.Seconds : 0,
                        [fromServer, onEnded = std::move(onEnded)] { EndFetch(fromServer, onEnded); });
}

void ActivateAsync(Action onEnded) {
    Service().calls.emplace_back("ActivateAsync");
    SdkQueue::Post([onEnded = std::move(onEnded)] {
        // Replaces the whole set, so a key that the latest fetch no longer holds disappears from
        // the active values too.
        Service().active = Service().fetched;
        onEnded();
    });
}

const ConfigInfo& Info() { return Service().info; }

ConfigValue GetValue(const std::string& key) {
    const Values& active = Service().active;
    const auto found = active.find(key);
    return {key, found == active.end() ? "" : found->second};
}

}  // namespace RemoteConfig

RemoteConfigScript& TestRemoteConfig::Script() { return Service().script; }

const std::vector<std::string>& TestRemoteConfig::Calls() { return Service().calls; }
