/*
 * Gathers the output of all plans into one map of files. Each plan gives two pictures and a room,
 * which are entered in the catalogue as their files are stored, so that a level holds only
 * references to them. The first room goes among the local files, the later ones below remote/ as
 * bundles with sizes and hashes. The catalogue can be written only after the last plan, and beside
 * it go the reward, quest and tuning tables that are fixed in this code.
 */
#include "tools/rooms/output/ContentFiles.h"

#include "platform/content/Sha256.h"
#include "tools/rooms/output/AvatarFiles.h"
#include "tools/rooms/output/Pictures.h"
#include "tools/rooms/output/RoomFiles.h"

namespace {

// In hex digits: half of a SHA-256 hash, which has 64.
constexpr size_t GuidLength = 32;
constexpr int LevelDuration = 300;

// Collects the output while the plans are walked. Each Add method stores its files in Written and
// returns the reference from Register, so files and catalogue entries stay in step.
struct Content {
    Files Written;
    Json Entries = Json::array();
    Json Bundles = Json::array();

    // Enters a file in the catalog and gives the reference to it. Players' download markers hold the Guid, so it
    // depends on the key alone.
    Json Register(const std::string& key, const std::string& file, const std::string& bundle) {
        // Equal keys would give equal Guids, so the plans need distinct Key values.
        const Json reference{{"Guid", Sha256Hex(key).substr(0, GuidLength)}, {"Key", key}};
        Entries.push_back({{"Guid", reference["Guid"]}, {"Key", key}, {"File", file}, {"Bundle", bundle}});
        return reference;
    }

    Json AddPicture(const RoomPlan& plan, const std::string& kind, const std::string& svg) {
        const std::string file = "pictures/" + plan.Key + "_" + kind + ".svg";
        Written[file] = svg;
        // An empty bundle name marks a file outside the bundles, whose path counts from the
        // content folder.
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
            // Size and hash come from the very text that is stored, so a stored file must not be
            // altered afterwards. The map hands out its names sorted, which keeps the listing's
            // order the same from run to run.
            listing.push_back({{"Name", name}, {"Size", text.size()}, {"Sha256", Sha256Hex(text)}});
        }
        Bundles.push_back({{"Name", plan.Key}, {"Files", listing}});
        // The path counts from the bundle's own folder here, hence the bare name without remote/
        // and the plan's key.
        return Register(plan.Key + "/room", "room.json", plan.Key);
    }
};

Json Reward(int type, int amount) { return {{"Type", type}, {"Amount", amount}}; }

// Numbers of the game's reward types.
constexpr int Coin = 0;
constexpr int Hint = 2;
constexpr int Ticket = 5;
constexpr int XP = 6;
constexpr int Spin = 7;

// Numbers of the game's quest types. Revive (4) has none: no level has a countdown, so no player could revive.
namespace Quest {
constexpr int Login = 0;
constexpr int RewardedAd = 1;
constexpr int CompleteLevel = 2;
constexpr int CompleteSticker = 3;
constexpr int Booster = 5;
// Not the reward type Spin, which is 7; the prefix Quest:: keeps the two apart in the tables
// below.
constexpr int Spin = 6;
}  // namespace Quest

// The quests that play can reach, each under its type's number, and a week of four tiers whose widths are the steps
// between them.
Json DailyQuestConf() {
    const std::pair<int, Json> quests[] = {
        {Quest::Login, {{"Target", 1}, {"Rewards", {Reward(Coin, 20), Reward(XP, 10)}}}},
        {Quest::RewardedAd, {{"Target", 2}, {"Rewards", {Reward(Coin, 40), Reward(XP, 20)}}}},
        {Quest::CompleteLevel, {{"Target", 3}, {"Rewards", {Reward(Coin, 60), Reward(XP, 30)}}}},
        {Quest::CompleteSticker, {{"Target", 60}, {"Rewards", {Reward(Coin, 40), Reward(XP, 20)}}}},
        {Quest::Booster, {{"Target", 2}, {"Rewards", {Reward(Coin, 30), Reward(XP, 15)}}}},
        {Quest::Spin, {{"Target", 2}, {"Rewards", {Reward(Ticket, 1), Reward(XP, 10)}}}}};
    // Keys and values are parallel lists: the quest at one index of values belongs to the type at
    // the same index of keys, so both must grow together.
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [type, quest] : quests) {
        keys.push_back(type);
        values.push_back(quest);
    }
    // The first number of a tier is the XP total that reaches it. The six quests give 105 XP
    // together, so seven full days make 735, just past the last tier at 700.
    const std::pair<int, Json> tiers[] = {{100, Json::array({Reward(Coin, 100)})},
                                          {250, Json::array({Reward(Hint, 2)})},
                                          {450, Json::array({Reward(Coin, 200), Reward(Ticket, 1)})},
                                          {700, Json::array({Reward(Coin, 300), Reward(Spin, 1)})}};
    Json track = Json::array();
    int milestone = 0;
    for (const auto& [next, rewards] : tiers) {
        // Totals of 100, 250, 450 and 700 give widths of 100, 150, 200 and 250. The totals have to
        // rise, or a width would turn negative.
        track.push_back({{"XPMilestone", next}, {"XPRequired", next - milestone}, {"RewardConfigs", rewards}});
        milestone = next;
    }
    return {{"QuestConfigDict", {{"keys", keys}, {"values", values}}}, {"XPRewardConfigs", track}};
}

Json DailyRewardConf() {
    return {{"FreeAmount", 5},
            {"FreeDelay", 3600},
            {"AdDelay", 300},
            {"FreeRewardConfig", Reward(Coin, 25)},
            {"AdRewardConfigs", {Reward(Coin, 50), Reward(Hint, 1), Reward(Coin, 100), Reward(Ticket, 1)}}};
}

// A reward set.
Json Rewards(std::initializer_list<Json> rewards) {
    // Filled by push_back, so that a single reward still makes a list of one.
    Json list = Json::array();
    for (const Json& reward : rewards) list.push_back(reward);
    return {{"RewardConfigs", list}};
}

// Six prizes on eight segments; the first spin wins the big coin pot.
Json SpinConf() {
    const Json sets =
        Json::array({Rewards({Reward(Coin, 50)}), Rewards({Reward(Hint, 1)}), Rewards({Reward(Coin, 100)}),
                     Rewards({Reward(Ticket, 1)}), Rewards({Reward(Hint, 2)}), Rewards({Reward(Coin, 300)})});
    // Probabilities match the sets by position and add up to 100: 30 for the 50 coins, 5 for the
    // 300. Indexes count from 0, so the fixed first spin at 5 is the last set, and reordering the
    // sets means changing both.
    return {{"EnableLevel", 3},         {"RewardSetConfigs", sets}, {"Probabilities", {30, 25, 20, 10, 10, 5}},
            {"IsFirstSpinFixed", true}, {"FirstSpinFixedIndex", 5}, {"LevelsPerSpin", 3}};
}

// A week that grows, with a ticket midweek and a big last day.
Json DailyLoginConf() {
    const Json days =
        Json::array({Rewards({Reward(Coin, 50)}), Rewards({Reward(Coin, 80), Reward(Hint, 1)}),
                     Rewards({Reward(Coin, 100), Reward(Hint, 1)}), Rewards({Reward(Ticket, 1), Reward(Coin, 100)}),
                     Rewards({Reward(Coin, 150), Reward(Hint, 2)}), Rewards({Reward(Coin, 200), Reward(Ticket, 1)}),
                     Rewards({Reward(Coin, 300), Reward(Hint, 2), Reward(Ticket, 2)})});
    return {{"EnableLevel", 2}, {"RewardSetConfigs", days}};
}

Json Confs(size_t roomCount) {
    Json order = Json::array();
    // These ids count from 0, as the Ids in levels.json do, so both files speak of the same rooms.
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
            {"DailyQuestConf", DailyQuestConf()},
            {"DailyRewardConf", DailyRewardConf()},
            {"SpinConf", SpinConf()},
            {"DailyLoginConf", DailyLoginConf()}};
}

}  // namespace

Files ContentFiles(const std::vector<RoomPlan>& plans) {
    Content content;
    Json levels = Json::array();
    for (const RoomPlan& plan : plans) {
        // The number of levels so far serves as the Id, so it has to be read before this level is
        // added.
        Json level{{"Id", levels.size()}, {"RoomName", plan.Name}};
        level["FullReference"] = content.AddPicture(plan, "full", FullPicture(plan));
        level["EmptyReference"] = content.AddPicture(plan, "empty", EmptyPicture(plan));
        // Only the first plan finds the list empty, so putting another plan in front changes which
        // room is local.
        level["RoomDataReference"] = levels.empty() ? content.AddLocalRoom(plan) : content.AddRemoteRoom(plan);
        levels.push_back(level);
    }
    // Only Written is moved out; Entries and Bundles are still read below.
    Files files = std::move(content.Written);
    files["catalog.json"] = ToText({{"Entries", content.Entries}, {"Bundles", content.Bundles}});
    files["remote/catalog.json"] = files["catalog.json"];
    files["levels.json"] = ToText({{"levelDataArray", levels}});
    files["confs.json"] = ToText(Confs(plans.size()));
    // If a name were already taken, merge would keep the file that is there and drop the avatar.
    files.merge(AvatarFiles());
    return files;
}
