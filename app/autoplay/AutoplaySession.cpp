/*
 * Drives an unattended run along two paths that meet in the report and in idleSeconds. Each frame,
 * Update counts what was won and placed, and measures how long nothing has moved on. Meanwhile the
 * routine wakes every half second, starts the bot if needed and presses the button GameFlow picks,
 * which depends on that idle time. The run asks to quit either from the routine, when the levels
 * are won, or from Stall, and the quit notice fills in the rest.
 */
#include "app/autoplay/AutoplaySession.h"

#include <algorithm>
#include <utility>

#include "app/autoplay/GameFlow.h"
#include "core/WaitFor.h"
#include "devtools/autobot/AutoBot.h"
#include "platform/ads.h"
#include "platform/content.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "play/room/Room.h"
#include "shell/GamePref.h"

namespace {

constexpr float PressInterval = 0.5f;
// Downloads slower than this over the stall time make no progress.
constexpr double MinBytesPerSecond = 1024;

void Click(const Button& button) {
    Log::Info(Format("Autoplay: pressing {0} on {1}", button.Object().Name(), GameFlow::Whereabouts()));
    InputInjection::MoveMouse(GameFlow::PressPoint(button));
    InputInjection::PressMouse();
    InputInjection::ReleaseMouse();
}

// Asked again on every pass of the routine, so a bot that turns up later is started too. The call
// is a toggle, so one that is already playing must be left alone.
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
    // The session keeps a reference to the report, which must therefore outlive it. It has to
    // survive scene changes, since the levels are played across them.
    DontDestroyOnLoad(SceneObject::Create("AutoplaySession").AddComponent<AutoplaySession>(report).Object());
}

void AutoplaySession::Start() {
    // Levels won are counted from here, so a player who starts at index 7 and reaches 10 has won
    // 3.
    firstLevelIndex = GamePref::Ins().LevelIndex;
    lastFrameAt = std::chrono::steady_clock::now();
    MarkProgress();
    StartRoutine(PlayRoutine());
}

void AutoplaySession::Update() {
    // Counting goes first, so that progress made in this frame clears the idle time before the
    // limit is tested.
    CountProgress();
    WatchForStall();
}

Routine AutoplaySession::PlayRoutine() {
    // The last win is not the end: the buttons are pressed on until the home screen is reached.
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
    // When the room's count falls from 12 to 0, the difference of -12 is taken as 0, and the next
    // sticker counts as 1 again.
    const int placed = std::max(0, passed - std::exchange(lastPassedSticker, passed));
    const float limit = Settings::GetFloat("autoplay.stall_seconds");
    // With a limit of 30 s, 30 * 1024 = 30720 bytes since the last mark count as progress.
    const bool hasMoved = Http::BytesReceived() - bytesAtProgress >= MinBytesPerSecond * static_cast<double>(limit);
    if (placed > 0 || won != report.LevelsWon || Content::Downloads().Completed > completedAtProgress || hasMoved) {
        MarkProgress();
    }
    report.StickersPlaced += placed;
    report.LevelsWon = won;
}

void AutoplaySession::MarkProgress() {
    idleSeconds = 0.0f;
    bytesAtProgress = Http::BytesReceived();
    completedAtProgress = Content::Downloads().Completed;
    failedAtProgress = Content::Downloads().Failed;
}

void AutoplaySession::WatchForStall() {
    const auto now = std::chrono::steady_clock::now();
    // Taken every frame, download or not, so that the first frame of a download adds one frame's
    // time and not all the time before it.
    const std::chrono::duration<float> realStep = now - std::exchange(lastFrameAt, now);
    const Content::DownloadActivity downloads = Content::Downloads();
    // A download takes real time, which headless frames outrun.
    idleSeconds += downloads.IsUnderWay ? realStep.count() : Time::UnscaledDeltaTime();
    const float limit = Settings::GetFloat("autoplay.stall_seconds");
    if (idleSeconds < limit) return;
    // One failure since the last progress is enough to end the wait, even while another download
    // is under way.
    const bool hasFailed = downloads.Failed > failedAtProgress;
    // A request that brings too few bytes is given up on by itself, within its own stall time.
    if (downloads.IsUnderWay && !hasFailed) return;
    Stall(Format("no progress for {0} s{1}", limit, hasFailed ? ", and the downloads kept failing" : ""));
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
    // The quit's save may come after this: one that fails changes nothing of it, and after one that succeeds nothing
    // is lost.
    report.IsSavedOnce = Prefs::HasSaved();
    // A reason left by Stall is kept. This one is for a quit that came from elsewhere before the
    // routine was done.
    if (!isFinished && report.Failure.empty()) report.Failure = "autoplay was stopped on " + GameFlow::Whereabouts();
}
