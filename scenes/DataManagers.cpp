#include "scenes/DataManagers.h"

#include "core/clock/Times.h"
#include "home/features/daily_login/DailyLoginManager.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/features/daily_reward/DailyRewardManager.h"
#include "platform/records.h"
#include "platform/settings.h"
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

    void Members(auto& visit) {
        visit("GameConf", game);
        visit("CheckInternetConf", checkInternet);
    }
};

// content/levels.json.
struct CatalogueFile {
    std::vector<LevelData> levels;

    void Members(auto& visit) { visit("levelDataArray", levels); }
};

template <class T>
T ReadContentFile(const std::string& name) {
    T file;
    Records::ReadFile(Application::ContentFolder() + "/" + name, file);
    return file;
}

// Each on an object of its own, since a second copy of a singleton destroys its whole object.
template <class T>
T& AddManager(SceneObject& root, std::string name) {
    return SceneObject::Create(std::move(name), &root.GetTransform()).AddComponent<T>();
}

}  // namespace

void DataManagers::AddRecords(SceneObject& root) {
    const auto tuning = ReadContentFile<TuningFile>("confs.json");
    AddManager<PrefsSaver>(root, "PrefsSaver");
    AddManager<DefaultConfs>(root, "DefaultConfs").confs = {tuning.game, tuning.checkInternet};
    AddManager<AnalyticsManager>(root, "AnalyticsManager");
}

void DataManagers::AddLevelContent(SceneObject& root) {
    AddManager<Assets>(root, "Assets").levelDataArray = ReadContentFile<CatalogueFile>("levels.json").levels;
    AddManager<DownloadAssetHandler>(root, "DownloadAssetHandler");
}

void DataManagers::AddClock(SceneObject& root) {
    Times& times = AddManager<Times>(root, "Times");
    times.isLocalTime = Settings::GetBool("time.local");
    times.url = Settings::GetString("time.url");
    AddManager<HomeFeatures::DailyReward::DailyRewardManager>(root, "DailyRewardManager");
    AddManager<HomeFeatures::DailyLogin::DailyLoginManager>(root, "DailyLoginManager");
    AddManager<HomeFeatures::DailyQuest::DailyQuestManager>(root, "DailyQuestManager");
}
