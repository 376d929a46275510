#pragma once

#include <chrono>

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
    // True while the download has moved a byte within the limit, on the wall clock.
    bool IsDownloadMoving(float limit);
    void OnDownloadProgress(int level, int, float fraction);
    void Stall(const std::string& reason);

    AutoplayReport& report;
    int firstLevelIndex = 0;
    int lastPassedSticker = 0;
    float idleSeconds = 0.0f;
    bool isDownloading = false;                    // in this frame
    bool wasDownloading = false;                   // in the frame before
    std::pair<int, float> downloadMark{-1, 0.0f};  // the level and fraction last reported
    std::chrono::steady_clock::time_point lastMoveAt;
    bool isFinished = false;
};
