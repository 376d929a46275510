/*
 * Puts the data managers on child objects of the managers' root and fills them as they are added.
 * Tuning records and levels come from two JSON files in the content folder, while the clock takes
 * its options from Settings. BuildManagers calls the three functions in the order records, level
 * content, clock, inside one BuildScope.
 */
#include "scenes/DataManagers.h"

#include "core/clock/Times.h"
#include "home/features/daily_login/DailyLoginConf.h"
#include "home/features/daily_login/DailyLoginManager.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_reward/DailyRewardConf.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "home/features/lucky_spin/SpinConf.h"
#include "platform/records.h"
#include "platform/settings.h"
#include "scenes/AddChild.h"
#include "services/AnalyticsManager.h"
#include "shell/CheckInternetConf.h"
#include "shell/GameConf.h"
#include "shell/PrefsSaver.h"
#include "shell/content/Assets.h"
#include "shell/content/DownloadAssetHandler.h"

namespace {

// content/confs.json. A record that it lacks keeps its code defaults.
struct TuningFile {
    std::shared_ptr<GameConf> game;
    std::shared_ptr<CheckInternetConf> checkInternet;
    std::shared_ptr<HomeFeatures::DailyQuest::DailyQuestConf> dailyQuest;
    std::shared_ptr<HomeFeatures::DailyReward::DailyRewardConf> dailyReward;
    std::shared_ptr<HomeFeatures::LuckySpin::SpinConf> spin;
    std::shared_ptr<HomeFeatures::DailyLogin::DailyLoginConf> dailyLogin;

    // The strings are the record names looked up in the file, so they have to match its keys;
    // renaming a C++ type or field does not change them.
    void Members(auto& visit) {
        visit("GameConf", game);
        visit("CheckInternetConf", checkInternet);
        visit("DailyQuestConf", dailyQuest);
        visit("DailyRewardConf", dailyReward);
        visit("SpinConf", spin);
        visit("DailyLoginConf", dailyLogin);
    }
};

// content/levels.json.
struct CatalogueFile {
    std::vector<LevelData> levels;

    void Members(auto& visit) { visit("levelDataArray", levels); }
};

// T starts out default-constructed, with null pointers or an empty list, so whatever the read does
// not set stays that way.
template <class T>
T ReadContentFile(const std::string& name) {
    T file;
    Records::ReadFile(Application::ContentFolder() + "/" + name, file);
    return file;
}

}  // namespace

void DataManagers::AddRecords(SceneObject& root) {
    const auto tuning = ReadContentFile<TuningFile>("confs.json");
    AddChild<PrefsSaver>(root.GetTransform(), "PrefsSaver");
    // `tuning` is a local, but its records are held by shared pointers, so the list keeps them
    // alive after this function returns.
    AddChild<DefaultConfs>(root.GetTransform(), "DefaultConfs").confs = {
        tuning.game, tuning.checkInternet, tuning.dailyQuest, tuning.dailyReward, tuning.spin, tuning.dailyLogin};
    AddChild<AnalyticsManager>(root.GetTransform(), "AnalyticsManager");
}

// The right side of the assignment runs first, so the catalogue is read before the Assets object
// is created.
void DataManagers::AddLevelContent(SceneObject& root) {
    AddChild<Assets>(root.GetTransform(), "Assets").levelDataArray =
        ReadContentFile<CatalogueFile>("levels.json").levels;
    AddChild<DownloadAssetHandler>(root.GetTransform(), "DownloadAssetHandler");
}

void DataManagers::AddClock(SceneObject& root) {
    Times& times = AddChild<Times>(root.GetTransform(), "Times");
    times.isLocalTime = Settings::GetBool("time.local");
    times.url = Settings::GetString("time.url");
    AddChild<HomeFeatures::DailyReward::DailyRewardManager>(root.GetTransform(), "DailyRewardManager");
    AddChild<HomeFeatures::DailyLogin::DailyLoginManager>(root.GetTransform(), "DailyLoginManager");
    AddChild<HomeFeatures::DailyQuest::DailyQuestManager>(root.GetTransform(), "DailyQuestManager");
}
