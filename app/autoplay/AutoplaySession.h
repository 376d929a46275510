#pragma once

#include <chrono>
#include <cstdint>

#include "app/autoplay/AutoplayReport.h"
#include "platform/engine.h"

// Plays the game unattended: the automatic player places the stickers, and this presses the buttons between levels
// through injected input. It asks the application to quit once the levels are won or the game has stalled.
class AutoplaySession final : public Component {
public:
    // Call it before the game starts. The report is complete after the quit notice.
    static void Begin(int levels, AutoplayReport& report);

    explicit AutoplaySession(AutoplayReport& report) : report(report) {}

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    Routine PlayRoutine();
    void CountProgress();
    void WatchForStall();
    // What a player would take for progress: a level won, a sticker placed, a download that came in whole, or
    // downloads that brought a KiB for every second of the stall time.
    void MarkProgress();
    void Stall(const std::string& reason);

    AutoplayReport& report;
    int firstLevelIndex = 0;
    int lastPassedSticker = 0;
    // Since the last progress: game time, and real time while content is being downloaded.
    float idleSeconds = 0.0f;
    std::chrono::steady_clock::time_point lastFrameAt;
    int64_t bytesAtProgress = 0;
    int completedAtProgress = 0;
    int failedAtProgress = 0;
    bool isFinished = false;
};
