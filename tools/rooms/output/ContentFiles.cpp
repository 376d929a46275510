#include "tools/rooms/output/ContentFiles.h"

#include "platform/content/Sha256.h"
#include "tools/rooms/output/AvatarFiles.h"
#include "tools/rooms/output/Pictures.h"
#include "tools/rooms/output/RoomFiles.h"

namespace {

constexpr size_t GuidLength = 32;
constexpr int LevelDuration = 300;

struct Content {
    Files Written;
    Json Entries = Json::array();
    Json Bundles = Json::array();

    // Enters a file in the catalog and gives the reference to it. Players' download markers hold the Guid, so it
    // depends on the key alone.
    Json Register(const std::string& key, const std::string& file, const std::string& bundle) {
        const Json reference{{"Guid", Sha256Hex(key).substr(0, GuidLength)}, {"Key", key}};
        Entries.push_back({{"Guid", reference["Guid"]}, {"Key", key}, {"File", file}, {"Bundle", bundle}});
        return reference;
    }

    Json AddPicture(const RoomPlan& plan, const std::string& kind, const std::string& svg) {
        const std::string file = "pictures/" + plan.Key + "_" + kind + ".svg";
        Written[file] = svg;
        return Register(plan.Key + "/" + kind, file, "");
    }

    Json AddLocalRoom(const RoomPlan& plan) {
        const std::string folder = "rooms/" + plan.Key + "/";
        for (const auto& [name, text] : RoomFiles(plan)) Written[folder + name] = text;
        return Register(plan.Key + "/room", folder + "room.json", "");
    }

    Json AddRemoteRoom(const RoomPlan& plan) {
        Json listing = Json::array();
        for (const auto& [name, text] : RoomFiles(plan)) {
            Written["remote/" + plan.Key + "/" + name] = text;
            listing.push_back({{"Name", name}, {"Size", text.size()}, {"Sha256", Sha256Hex(text)}});
        }
        Bundles.push_back({{"Name", plan.Key}, {"Files", listing}});
        return Register(plan.Key + "/room", "room.json", plan.Key);
    }
};

// Reward types as the game stores them.
constexpr int Coin = 0, Hint = 2, Ticket = 5;

Json Rewards(std::initializer_list<std::pair<int, int>> rewards) {
    Json list = Json::array();
    for (const auto& [type, amount] : rewards) list.push_back({{"Type", type}, {"Amount", amount}});
    return {{"RewardConfigs", list}};
}

// Six prizes on eight segments; the first spin wins the big coin pot.
Json SpinConf() {
    const Json sets = Json::array({Rewards({{Coin, 50}}), Rewards({{Hint, 1}}), Rewards({{Coin, 100}}),
                                   Rewards({{Ticket, 1}}), Rewards({{Hint, 2}}), Rewards({{Coin, 300}})});
    return {{"EnableLevel", 3},        {"RewardSetConfigs", sets}, {"Probabilities", {30, 25, 20, 10, 10, 5}},
            {"IsFirstSpinFixed", true}, {"FirstSpinFixedIndex", 5}, {"LevelsPerSpin", 3}};
}

// A week that grows, with a ticket midweek and a big last day.
Json DailyLoginConf() {
    const Json days = Json::array({Rewards({{Coin, 50}}), Rewards({{Coin, 80}, {Hint, 1}}), Rewards({{Coin, 100}, {Hint, 1}}),
                                   Rewards({{Ticket, 1}, {Coin, 100}}), Rewards({{Coin, 150}, {Hint, 2}}),
                                   Rewards({{Coin, 200}, {Ticket, 1}}), Rewards({{Coin, 300}, {Hint, 2}, {Ticket, 2}})});
    return {{"EnableLevel", 2}, {"RewardSetConfigs", days}};
}

Json Confs(size_t roomCount) {
    Json order = Json::array();
    for (size_t id = 0; id < roomCount; ++id) order.push_back({{"Id", id}, {"Duration", LevelDuration}});
    const Json game{{"TicketLevel", 3},
                    {"DropBoxLevel", 8},
                    {"ReviveDuration", 0},
                    {"WinCoinReward", 20},
                    {"DownloadLevelReward", 2},
                    {"SnapDistance", 1.0},
                    {"LevelConfigArray", {{"LevelConfigs", order}}}};
    return {{"GameConf", game},
            {"CheckInternetConf", {{"CheckOnOpen", false}, {"CheckOnPlay", false}}},
            {"SpinConf", SpinConf()},
            {"DailyLoginConf", DailyLoginConf()}};
}

}  // namespace

Files ContentFiles(const std::vector<RoomPlan>& plans) {
    Content content;
    Json levels = Json::array();
    for (const RoomPlan& plan : plans) {
        Json level{{"Id", levels.size()}, {"RoomName", plan.Name}};
        level["FullReference"] = content.AddPicture(plan, "full", FullPicture(plan));
        level["EmptyReference"] = content.AddPicture(plan, "empty", EmptyPicture(plan));
        level["RoomDataReference"] = levels.empty() ? content.AddLocalRoom(plan) : content.AddRemoteRoom(plan);
        levels.push_back(level);
    }
    Files files = std::move(content.Written);
    files["catalog.json"] = ToText({{"Entries", content.Entries}, {"Bundles", content.Bundles}});
    files["remote/catalog.json"] = files["catalog.json"];
    files["levels.json"] = ToText({{"levelDataArray", levels}});
    files["confs.json"] = ToText(Confs(plans.size()));
    files.merge(AvatarFiles());
    return files;
}
