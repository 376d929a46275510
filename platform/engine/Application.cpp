/*
 * Answers questions about the current run and passes requests to its runner. Folders, modes and
 * screen size are read from EngineOptions, while the frame rate, quit flag and background event
 * live in RunnerRequests. The frame rate and quit calls only store a value for the runner to read;
 * NotifyPause acts at once.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Component.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Event.h"
#include "platform/engine/RunState.h"
#include "platform/engine/World.h"

namespace {

// Held in RunState, so each run starts at 60 frames per second with no quit pending.
struct RunnerRequests {
    int targetFrameRate = 60;
    bool quit = false;
    Event<bool> backgroundChanged;
};

}  // namespace

namespace Application {

const std::string& DataFolder() { return RunState<EngineOptions>().dataFolder; }

const std::string& ContentFolder() { return RunState<EngineOptions>().contentFolder; }

// With the content folder "/data", "a/b.png" becomes "/data/a/b.png", while "/a/b.png" stays.
std::string ContentPath(const std::string& path) { return path.starts_with('/') ? path : ContentFolder() + "/" + path; }

bool IsHeadless() { return RunState<EngineOptions>().isHeadless; }

bool IsDevelopmentBuild() { return RunState<EngineOptions>().isDevelopmentBuild; }

int TargetFrameRate() { return RunState<RunnerRequests>().targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { RunState<RunnerRequests>().targetFrameRate = framesPerSecond; }

// Nothing here lowers the flag again during the run.
void RequestQuit() { RunState<RunnerRequests>().quit = true; }

bool IsQuitRequested() { return RunState<RunnerRequests>().quit; }

// The SDKs hear of the background after the game has paused and saved, and of the foreground before it resumes.
void NotifyPause(bool paused) {
    Event<bool>& background = RunState<RunnerRequests>().backgroundChanged;
    if (!paused) background.Invoke(false);
    RunState<World>().NotifyPause(paused);
    if (paused) background.Invoke(true);
}

Event<bool>& BackgroundChanged() { return RunState<RunnerRequests>().backgroundChanged; }

}  // namespace Application

namespace Screen {

int Width() { return RunState<EngineOptions>().screenWidth; }

int Height() { return RunState<EngineOptions>().screenHeight; }

Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

}  // namespace Screen
