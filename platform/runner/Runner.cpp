#include "platform/runner/Runner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/engine/Engine.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/runner/EventPump.h"

namespace {

using Clock = std::chrono::steady_clock;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Waits for the next frame's turn, reading the window's events meanwhile, and gives its time. A late frame is not
// made up for.
Clock::time_point WaitForNextFrame(Clock::time_point lastFrame, EventPump& events) {
    const int rate = Application::TargetFrameRate();
    const auto length = rate > 0 ? Clock::duration(std::chrono::seconds(1)) / rate : Clock::duration::zero();
    const auto next = std::max(lastFrame + length, Clock::now());
    events.CollectUntil(next);
    return next;
}

// Paced frames wait for their turn with the window's events; unpaced ones run back to back.
void RunFrames(Engine& engine, std::optional<int> frames, EventPump* pacedEvents) {
    Log::Info(Format("Started at {0}x{1}", Screen::Width(), Screen::Height()));
    auto lastFrame = Clock::now();
    while (!Application::IsQuitRequested() && (!frames || (*frames)-- > 0)) {
        engine.Step();
        if (pacedEvents) lastFrame = WaitForNextFrame(lastFrame, *pacedEvents);
    }
    engine.Quit();
    AudioDevice::BeginClosing();
    Log::Info(Format("Quit after {0} frames", Time::FrameCount()));
}

}  // namespace

bool Runner::HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

void Runner::RunWindow(Engine& engine, const std::string& title, std::optional<int> frames) {
    EventPump& events = RunState<EventPump>();
    Display::Open(DisplayKind::Window);
    SDL_SetWindowTitle(RenderBackend::Current().GetDevice().Window(), title.c_str());
    Display::DrawEveryFrame();
    RunFrames(engine, frames, &events);
}

void Runner::RunHeadless(Engine& engine, std::optional<int> frames) {
    RunState<EventPump>();
    RunFrames(engine, frames, nullptr);
}
