#include "platform/runner/EventPump.h"

#include <csignal>
#include <thread>
#include <utility>

#include "platform/engine.h"
#include "platform/runner/InputTranslation.h"

namespace {

volatile std::sig_atomic_t hangUpReceived = 0;

void OnHangUp(int) { hangUpReceived = 1; }

// SDL looks at the hint once, when its event system starts, and then turns SIGINT and SIGTERM into a quit.
Uint32 EventsWithSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    return SDL_INIT_EVENTS;
}

// A closed terminal is a quit too, with its save, and not the end of the process.
void CatchHangUp() {
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

EventPump::EventPump() : events(EventsWithSignals()) {
    // The click that brings the window to the front is the player's too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    CatchHangUp();
    FrameLoop::Add(FramePhase::PlatformEvents, [this] {
        if (hangUpReceived) Application::RequestQuit();
        for (const SDL_Event& event : std::exchange(collected, {})) Handle(event);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    });
    for (const FramePhase phase : {FramePhase::Callbacks, FramePhase::Layout, FramePhase::Draw, FramePhase::Present}) {
        FrameLoop::Add(phase, [this] { Collect(); });
    }
}

void EventPump::Collect() {
    for (SDL_Event event; SDL_PollEvent(&event);) collected.push_back(event);
}

void EventPump::CollectUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    for (auto left = deadline - steady_clock::now(); left >= milliseconds(1); left = deadline - steady_clock::now()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(duration_cast<milliseconds>(left).count()))) {
            collected.push_back(event);
        }
    }
    std::this_thread::sleep_until(deadline);
}

void EventPump::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Application::RequestQuit();
    if (Application::IsHeadless()) return;
    if (event.type == SDL_WINDOWEVENT) return HandleWindow(event.window);
    InjectSdlInput(event);
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
    }
}

void EventPump::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    Application::NotifyPause(paused);
}
