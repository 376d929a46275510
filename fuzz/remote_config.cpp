// Remote configuration: any values for its six keys, one line each in the order they are applied, served by the
// stand-in and applied by the analytics sink.
#include <cmath>
#include <functional>
#include <sstream>

#include "fuzz/FuzzCheck.h"
#include "platform/records.h"
#include "platform/remoteconfig.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdsManager.h"
#include "shell/CheckInternetConf.h"
#include "shell/GameConf.h"
#include "tests/support/SpawnAdServices.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

namespace {

// A record the remote configuration may replace, and the key that brings it.
struct RemoteRecord {
    // The same text is the key under which the test serves a value and the prefix of a failure
    // message.
    const char* key;
    // Gives the live record as text, so the states before and after a fetch compare as plain
    // strings.
    std::function<std::string()> inForce;
    std::function<std::string(const Json&)> readAnew;
};

// Reads into a newly made record, so nothing from the one in force can reach the expected text.
// Writing it back through ToJson gives it the same form as `inForce`, whatever spacing or key
// order the input had.
template <class T>
std::string ReadAnew(const Json& json) {
    T record;
    Records::Read(json, record, "fuzz");
    return Records::ToJson(record);
}

// The position in this table picks the input line: entry i takes line i, so the third line of an
// input is served as level_config.
const RemoteRecord Keyed[] = {
    {"interstitial_config", [] { return Records::ToJson(AdsManager::Ins()->InterstitialConfig); },
     ReadAnew<InterstitialConfig>},
    {"app_open_config", [] { return Records::ToJson(AdsManager::Ins()->AppOpenConfig); }, ReadAnew<AppOpenConfig>},
    {"level_config", [] { return Records::ToJson(GameConf::Ins().LevelConfigArray); }, ReadAnew<LevelConfigArray>},
    {"check_internet_config", [] { return Records::ToJson(CheckInternetConf::Ins()); }, ReadAnew<CheckInternetConf>},
};

constexpr const char* NumberKeys[] = {"snap_distance", "free_ticket_level"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One run for all inputs: what an input leaves in force is the "before" of the next.
    static TestWorld world;
    // The comma expression runs the three spawners once, on the first input, and only after
    // `world` above has been built.
    [[maybe_unused]] static const bool isSpawned =
        (SpawnClockManagers(), SpawnContentManagers(), SpawnAdServices(), true);

    std::istringstream lines{std::string(Fuzz::Text(data, size))};
    std::vector<std::string> values;
    // The count is tested before the read, so a seventh line is never taken. An input of two lines
    // fills the first two values, and the resize below makes the other four empty strings.
    for (std::string line; values.size() < 6 && std::getline(lines, line);) values.push_back(line);
    values.resize(6);
    TestRemoteConfig::Script().Seconds = 0;
    std::vector<std::string> before;
    for (size_t i = 0; i < std::size(Keyed); ++i) {
        TestRemoteConfig::Script().Values[Keyed[i].key] = values[i];
        before.push_back(Keyed[i].inForce());
    }
    // The 4 is the length of Keyed: snap_distance takes values[4] and free_ticket_level values[5].
    // A new entry in Keyed moves this offset and the limit of 6 above.
    for (size_t i = 0; i < std::size(NumberKeys); ++i) TestRemoteConfig::Script().Values[NumberKeys[i]] = values[4 + i];

    AnalyticsManager& sink = *AnalyticsManager::Ins();
    // The sink outlives an input, so a flag left true by the one before would end the wait below
    // at once.
    sink.FetchRemoteConfigSuccess = false;
    try {
        sink.FetchRemoteConfig();
        world.StepUntil([&] { return sink.FetchRemoteConfigSuccess; }, 120);
    } catch (...) {
        Fuzz::Expect(false, "an exception left the remote configuration");
    }
    Fuzz::Expect(sink.FetchRemoteConfigSuccess, "the served values are applied");

    for (size_t i = 0; i < std::size(Keyed); ++i) {
        const std::string after = Keyed[i].inForce();
        // An unchanged record is right whether its value was refused or merely equal. A changed
        // one must match a full reading of the served text, so a record that took over only some
        // of its fields fails.
        if (after == before[i]) continue;
        const std::optional<Json> json = Json::Parse(values[i]);
        Fuzz::Expect(json && after == Keyed[i].readAnew(*json),
                     std::string(Keyed[i].key) + ": the record in force is the one before or a complete new one");
    }
    // The lower bound alone would let infinity through, which is why finiteness is tested as well.
    Fuzz::Expect(std::isfinite(GameConf::Ins().SnapDistance) && GameConf::Ins().SnapDistance >= 0.1f,
                 "the snap distance is finite and lets a drop land");
    Fuzz::Expect(!GameConf::Ins().LevelConfigArray.LevelConfigs.empty(), "the level order is a record of levels");
    return 0;
}
