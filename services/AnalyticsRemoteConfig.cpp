// The remote configuration half of AnalyticsManager: the fetch, and the six keys that it applies.
#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "platform/log.h"
#include "platform/records.h"
#include "platform/remoteconfig.h"
#include "platform/text.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdsManager.h"
#include "shell/CheckInternetConf.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/content/Assets.h"

namespace {

// Every run asks the server for fresh values.
constexpr double CacheExpirySeconds = 0;
// A drop lands only nearer than this to its silhouette, so a smaller one would leave every level unwinnable.
constexpr float SmallestSnapDistance = 0.1f;

// A new record from the key's JSON; nothing for an empty value, which keeps the record in force.
template <class T>
std::shared_ptr<T> ReadRemoteRecord(const std::string& key) {
    // There are three outcomes: an empty value gives null, so the caller can go on to its next
    // key; a malformed one throws, which ends the whole apply; anything else gives a freshly made
    // record.
    const std::string text = AnalyticsManager::GetString(key);
    if (text.empty()) {
        Log::Error(Format("The remote \"{0}\" is empty: the record in force stays", key));
        return nullptr;
    }
    std::string reason;
    const std::optional<Json> json = Json::Parse(text, &reason);
    if (!json) throw RemoteValueError(Format("The remote \"{0}\" is not JSON: {1}", key, reason));
    // Valid JSON is not enough: a list such as [1, 2] parses but has no named fields to read.
    if (!json->If<Json::Object>()) throw RemoteValueError(Format("The remote \"{0}\" is not a JSON object", key));
    auto record = std::make_shared<T>();
    Records::Read(*json, *record, "Remote \"" + key + "\"");
    return record;
}

// Levels past the end of a shorter order, or of rooms the catalogue lacks, could not load.
bool CoversCatalogue(const LevelConfigArray& order) {
    // The order is accepted unchecked when there is no catalogue to compare it with.
    const auto assets = Assets::Ins();
    if (!assets) return true;
    const int rooms = assets->LevelCount();
    // Only a shorter order is refused here. With 50 rooms, 48 levels fail, while 60 pass on to the
    // check of their ids, and an id may occur more than once.
    if (std::ssize(order.LevelConfigs) < rooms) {
        Log::Error(
            Format("The remote level order has {0} levels, fewer than the {1} rooms of the catalogue: the order in "
                   "force stays",
                   order.LevelConfigs.size(), rooms));
        return false;
    }
    std::set<int> ids;
    for (const LevelData& level : assets->levelDataArray) ids.insert(level.Id);
    for (size_t index = 0; index < order.LevelConfigs.size(); ++index) {
        const int id = order.LevelConfigs[index].Id;
        if (ids.contains(id)) continue;
        // The message counts levels from one, so a bad entry at index 0 is reported as level 1.
        Log::Error(
            Format("The remote level order names room {0} at level {1}, a room the catalogue lacks: the order "
                   "in force stays",
                   id, index + 1));
        return false;
    }
    return true;
}

// GetFloat has already refused NaN and infinity, so the comparison sees an ordinary number. A
// value of 0.05 throws, while 0.1 is accepted.
float SnapDistance() {
    const float distance = AnalyticsManager::GetFloat("snap_distance");
    if (distance < SmallestSnapDistance) {
        throw RemoteValueError(Format("The remote \"snap_distance\", {0}, is below {1}: no drop could land",
                                      AnalyticsManager::GetString("snap_distance"), SmallestSnapDistance));
    }
    return distance;
}

}  // namespace

// An exception thrown while starting the fetch is logged here and does not reach InitRoutine,
// which still has the queued events to send.
void AnalyticsManager::FetchRemoteConfig() {
    try {
        const Ref<AnalyticsManager> self = this;
        RemoteConfig::FetchAsync(CacheExpirySeconds, [self](bool isCompleted) {
            if (self) self->OnFetchEnded(isCompleted);
        });
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void AnalyticsManager::OnFetchEnded(bool isCompleted) {
    // Set before the outcome is looked at, so the early returns below leave it set too.
    FetchRemoteConfigDone = true;
    if (!isCompleted) {
        Log::Error("Retrieval hasn't finished.");
        return;
    }
    const ConfigInfo& info = RemoteConfig::Info();
    // A completed fetch may still have failed, so the status is tested separately. Fetched values
    // are activated, and then applied, only on success.
    if (info.LastFetchStatus != LastFetchStatus::Success) {
        Log::Error(Format("{0} - {1}", ToString(info.LastFetchStatus), ToString(info.LastFetchFailureReason)));
        return;
    }
    const Ref<AnalyticsManager> self = this;
    RemoteConfig::ActivateAsync([self] {
        if (self) self->OnActivated();
    });
}

void AnalyticsManager::OnActivated() {
    Log::Info(Format("Remote data loaded and ready for use. Last fetch time {0}.",
                     RemoteConfig::Info().FetchTime.ToString()));
    // Catches its own exceptions, so control comes back here even after a bad key.
    ApplyRemoteConfigData();
    // Also after an apply that stopped at a bad key: the keys before it are in force.
    FetchRemoteConfigSuccess = true;
}

// Each key takes effect as soon as it is read, so nothing is rolled back when a later one throws.
// If "level_config" is malformed, the two ad policies before it are already in force, and the
// internet check, snap distance and ticket level keep their old values.
void AnalyticsManager::ApplyRemoteConfigData() {
    try {
        AdsManager& ads = *AdsManager::Ins();
        if (const auto policy = ReadRemoteRecord<::InterstitialConfig>("interstitial_config")) {
            ads.InterstitialConfig = *policy;
        }
        if (const auto policy = ReadRemoteRecord<::AppOpenConfig>("app_open_config")) ads.AppOpenConfig = *policy;
        // An empty or refused order skips only this assignment, and the keys after it are still
        // read.
        if (const auto order = ReadRemoteRecord<LevelConfigArray>("level_config"); order && CoversCatalogue(*order)) {
            GameConf::Ins().LevelConfigArray = *order;
        }
        CheckInternetConf::Ins().SetIns(ReadRemoteRecord<CheckInternetConf>("check_internet_config"));
        // Read after SetIns, so the copy in GamePref follows the update and not the state before
        // it.
        GamePref::Ins().CachedCheckInternetConf = CheckInternetConf::SharedIns();
        // The check runs before the assignment, so a refused distance leaves the old one in place
        // and also ends the apply before the ticket level.
        GameConf::Ins().SnapDistance = SnapDistance();
        GameConf::Ins().TicketLevel = GetInt("free_ticket_level");
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

std::string AnalyticsManager::GetString(const std::string& key) { return RemoteConfig::GetValue(key).StringValue(); }

int AnalyticsManager::GetInt(const std::string& key) {
    const std::int64_t number = RemoteConfig::GetValue(key).LongValue();
    // Checked while still 64 bits wide, because the cast would quietly change the number:
    // 3000000000 would become -1294967296.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw RemoteValueError(Format("The remote \"{0}\", {1}, is out of range", key, std::to_string(number)));
    }
    return static_cast<int>(number);
}

float AnalyticsManager::GetFloat(const std::string& key) {
    const double number = RemoteConfig::GetValue(key).DoubleValue();
    // NaN would pass the size comparison, hence the separate test for finite numbers. A value like
    // 1e39 is finite as a double but too large for a float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        throw RemoteValueError(Format("The remote \"{0}\", {1}, is not a finite number", key, GetString(key)));
    }
    return static_cast<float>(number);
}

bool AnalyticsManager::GetBool(const std::string& key) { return RemoteConfig::GetValue(key).BooleanValue(); }
