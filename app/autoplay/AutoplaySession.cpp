#include "app/autoplay/AutoplaySession.h"

#include <algorithm>
#include <utility>

#include "app/autoplay/GameFlow.h"
#include "core/WaitFor.h"
#include "devtools/autobot/AutoBot.h"
#include "platform/ads.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "play/room/Room.h"
#include "shell/GamePref.h"
#include "shell/content/DownloadAssetHandler.h"

namespace {

constexpr float PressInterval = 0.5f;

void Click(const Button& button) {
    Log::Info(Format("Autoplay: pressing {0} on {1}", button.Object().Name(), GameFlow::Whereabouts()));
    InputInjection::MoveMouse(GameFlow::PressPoint(button));
    InputInjection::PressMouse();
    InputInjection::ReleaseMouse();
}

void StartBot() {
    const SceneObject* object = SceneObject::Find("AutoBot");
    AutoBot* bot = object ? object->GetComponent<AutoBot>() : nullptr;
    if (bot && bot->IsInitialized() && !bot->IsAutoPlaying()) bot->ToggleAutoPlay();
}

}  // namespace

void AutoplaySession::Begin(int levels, AutoplayReport& report) {
    report.LevelsAsked = levels;
    Settings::Set("bot.on_start", "true");
    TestAdverts::Script().ClosesItself = true;
    DontDestroyOnLoad(SceneObject::Create("AutoplaySession").AddComponent<AutoplaySession>(report).Object());
}

void AutoplaySession::Start() {
    firstLevelIndex = GamePref::Ins().LevelIndex;
    DownloadAssetHandler::Ins()->OnDownloadProcress.Add({this, &AutoplaySession::OnDownloadProgress});
    StartRoutine(PlayRoutine());
}

void AutoplaySession::Update() {
    CountProgress();
    WatchForStall();
}

Routine AutoplaySession::PlayRoutine() {
    while (report.LevelsWon < report.LevelsAsked || !GameFlow::IsAtHome()) {
        StartBot();
        if (const Button* button = GameFlow::NextButton(idleSeconds)) Click(*button);
        co_await WaitFor::Seconds(PressInterval);
    }
    isFinished = true;
    Application::RequestQuit();
}

void AutoplaySession::CountProgress() {
    const int won = GamePref::Ins().LevelIndex - firstLevelIndex;
    // The room counts from zero again in every level and in its premium stage.
    const int passed = Room::Ins() ? Room::Ins()->PassedSticker() : 0;
    const int placed = std::max(0, passed - std::exchange(lastPassedSticker, passed));
    if (placed > 0 || won != report.LevelsWon) idleSeconds = 0.0f;
    report.StickersPlaced += placed;
    report.LevelsWon = won;
}

void AutoplaySession::WatchForStall() {
    const float limit = Settings::GetFloat("autoplay.stall_seconds");
    wasDownloading = std::exchange(isDownloading, false);
    if (wasDownloading) {
        if (!IsDownloadMoving(limit)) Stall(Format("a download moved no byte for {0} s", limit));
        return;
    }
    idleSeconds += Time::UnscaledDeltaTime();
    if (idleSeconds >= limit) Stall(Format("no progress for {0} s", limit));
}

bool AutoplaySession::IsDownloadMoving(float limit) {
    // A download takes real time, which headless frames outrun.
    const std::chrono::duration<float> still = std::chrono::steady_clock::now() - lastMoveAt;
    return still.count() < limit;
}

void AutoplaySession::OnDownloadProgress(int level, int, float fraction) {
    const std::pair<int, float> mark{level, fraction};
    if (!wasDownloading || mark != downloadMark) lastMoveAt = std::chrono::steady_clock::now();
    downloadMark = mark;
    isDownloading = true;
}

void AutoplaySession::Stall(const std::string& reason) {
    report.Failure = Format("autoplay stalled on {0}: {1}", GameFlow::Whereabouts(), reason);
    Application::RequestQuit();
}

void AutoplaySession::OnApplicationQuit() {
    const GamePref& player = GamePref::Ins();
    report.Coins = player.CoinCount;
    report.Tickets = player.TicketCount;
    report.Hints = player.HintCount;
    if (!isFinished && report.Failure.empty()) report.Failure = "autoplay was stopped on " + GameFlow::Whereabouts();
}
