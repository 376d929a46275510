/*
 * Runs start-up as one routine that initialises the managers in order while a tween fills the
 * progress bar, then loads the game scene. UIManager comes before the connectivity gate, which
 * opens a popup through it, and the connectivity configuration is cached before the gate reads it.
 * The waits for the remote configuration and the app-open ad have a time limit; the gate lasts
 * until there is a network.
 */
#include "shell/startup/Load.h"

#include "core/clock/Times.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "shell/GamePref.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "shell/connectivity/CheckInternetManager.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/popups/UIManager.h"
#include "shell/startup/LoadProgress.h"
#include "shell/transitions/LoadSceneManager.h"

namespace {

constexpr float BarSeconds = 3;
// The rest of the bar fills when everything is ready.
constexpr float BarEnd = 0.8f;
constexpr float ReopenPopupSeconds = 5;
constexpr float RemoteConfigTimeout = 3;
constexpr float AppOpenAdTimeout = 5;

bool IsOnline() { return CheckInternetManager::Ins()->IsInternetAvailable(); }
bool HasRemoteConfig() { return AnalyticsManager::Ins()->FetchRemoteConfigSuccess; }
bool HasAppOpenAd() { return AppOpenAdManager::Ins()->IsAppOpenAdAvailable(); }

void CacheCheckInternetConf() {
    auto& cached = GamePref::Ins().CachedCheckInternetConf;
    // A configuration that is already cached is kept and not replaced by the shared one.
    if (cached) return;
    Log::Info("Cache check internet config");
    cached = CheckInternetConf::SharedIns();
}

void InitAudio() {
    AudioManager::Ins()->Init();
    // Must follow Init: music is off until the switch is read, and the track would only be
    // remembered.
    AudioManager::Ins()->PlayMusic(MusicType::Home);
    VibrationManager::Ins().Init();
}

}  // namespace

void Load::Start() { StartRoutine(StartUpRoutine()); }

Routine Load::StartUpRoutine() {
    // Takes 3 seconds to reach 0.8 however fast the steps below are, and the routine waits for its
    // end before the ad, so this sets a minimum length for start-up.
    const Tween bar = Tweens::Float(this, 0, BarEnd, BarSeconds, [this](float p) { loadProgress->SetProgress(p); });
    Times::Ins()->FetchTime();
    co_await NextFrame{};

    UIManager::Ins()->Init();
    co_await NextFrame{};

    CacheCheckInternetConf();
    co_await StartRoutine(ConnectivityGateRoutine());

    AnalyticsManager::Ins()->Init();
    co_await StartRoutine(WaitAtMostRoutine(RemoteConfigTimeout, HasRemoteConfig));

    AdsManager::Ins()->Init();
    co_await NextFrame{};

    InitAudio();
    co_await NextFrame{};

    HomeFeatures::DailyQuest::DailyQuestManager::Ins()->Init();
    while (bar.IsActive()) co_await NextFrame{};

    if (ShowAppOpenAd()) {
        co_await StartRoutine(WaitAtMostRoutine(AppOpenAdTimeout, HasAppOpenAd));
        // Called even if the wait ran out without an ad being available.
        AppOpenAdManager::Ins()->ShowAppOpenAd();
    }
    co_await NextFrame{};

    if (GamePref::Ins().IsFirstAppOpen) AttributionManager::Ins().af_first_open();
    co_await NextFrame{};

    loadProgress->SetProgress(1);
    LoadSceneManager::Ins()->LoadScene(SceneId::Game);
}

Routine Load::ConnectivityGateRoutine() {
    const GamePref& pref = GamePref::Ins();
    // Holds only a player still at level index 0, and only if the configuration asks for the check
    // on opening.
    if (pref.LevelIndex != 0 || !pref.CachedCheckInternetConf->CheckOnOpen || IsOnline()) co_return;

    UIManager& ui = *UIManager::Ins();
    ui.Open<PopupNoInternet>();
    double secondsClosed = 0;
    while (!IsOnline()) {
        // Only time with the popup closed is counted. After more than 5 seconds of it without a
        // network the popup opens again and the count restarts.
        if (!ui.IsOpen<PopupNoInternet>()) secondsClosed += Time::DeltaTime();
        if (secondsClosed > ReopenPopupSeconds) {
            secondsClosed = 0;
            ui.Open<PopupNoInternet>();
        }
        co_await NextFrame{};
    }
}

// The condition is tested before the first wait, so one that already holds costs no frame, and a
// timeout ends the routine just as success does.
Routine Load::WaitAtMostRoutine(float seconds, bool (*isReady)()) {
    const double end = Time::Time() + seconds;
    while (!isReady() && !Time::HasReached(Time::Time(), end)) co_await NextFrame{};
}

bool Load::ShowAppOpenAd() {
    const AdsManager& ads = *AdsManager::Ins();
    return ads.AdsEnabled && ads.AppOpenConfig.ShowAdOnOpen(GamePref::Ins().IsFirstAppOpen);
}
