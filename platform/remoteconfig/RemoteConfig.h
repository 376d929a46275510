#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/engine.h"

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

const char* ToString(LastFetchStatus status);
const char* ToString(FetchFailureReason reason);

// What the service knows of its last fetch.
struct ConfigInfo {
    ::LastFetchStatus LastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime FetchTime;  // of the last successful fetch
};

// A value that cannot be read as the kind asked for.
class RemoteValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value as the service holds it: text, which the readers take strictly and throw RemoteValueError on.
class ConfigValue {
public:
    ConfigValue(std::string key, std::string text) : key(std::move(key)), text(std::move(text)) {}

    const std::string& StringValue() const { return text; }
    // Decimal digits with an optional "-"; an empty text or a fraction fails.
    std::int64_t LongValue() const;
    // A number with "." as its decimal point, whatever the device's language; an empty or non-numeric text fails.
    double DoubleValue() const;
    // "true", "false", "1" or "0".
    bool BooleanValue() const;

private:
    [[noreturn]] void Fail(const char* kind) const;

    std::string key;
    std::string text;
};

// Stands in for a remote configuration service. It serves content/remote_config.json (the setting
// "remoteconfig.file") after a latency. Every answer comes in a later frame.
namespace RemoteConfig {

// Asks the server for values unless the last fetch is younger than the expiry. Throws when the service cannot start;
// `onEnded` gets whether the task completed, and `Info()` then says how it went.
void FetchAsync(double cacheExpirySeconds, std::function<void(bool isCompleted)> onEnded);
// Makes the fetched values the ones that GetValue reads.
void ActivateAsync(Action onEnded);
const ConfigInfo& Info();
// An empty text for a key the service does not hold.
ConfigValue GetValue(const std::string& key);

}  // namespace RemoteConfig

enum class FetchOutcome { Success, Failure, NotCompleted, ThrowsAtStart };

// How the remote configuration stand-in behaves. It starts from the "remoteconfig." settings.
struct RemoteConfigScript {
    FetchOutcome Outcome = FetchOutcome::Success;
    FetchFailureReason FailureReason = FetchFailureReason::Error;
    double Seconds = 0;  // from the fetch to its answer
    // Values that replace or join those of the file.
    std::map<std::string, std::string> Values;
};

// The controls of the remote configuration stand-in, for tests and tools.
namespace TestRemoteConfig {

RemoteConfigScript& Script();
// Every call made to the service in this run, such as "FetchAsync 0".
const std::vector<std::string>& Calls();

}  // namespace TestRemoteConfig
