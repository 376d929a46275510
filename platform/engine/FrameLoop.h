#pragma once

#include <functional>

// The places in the frame at which a subsystem can run, in frame order. The engine's own steps lie between them.
enum class FramePhase {
    PlatformEvents,  // the window's events and the application's life cycle, before the clocks move
    Input,           // queued input becomes this frame's input
    UiEvents,        // after the clocks move, before Start
    FixedUpdate,     // every 1/50 scaled second, before Update
    Callbacks,       // finished asynchronous work and SDK callbacks: after Update, just before routines resume
    Tweens,          // before LateUpdate
    Layout,
    Draw,
    Present,  // after the end-of-frame waits
    Count
};

namespace FrameLoop {

// Runs the step in that phase of every frame, for the rest of the run.
void Add(FramePhase phase, std::function<void()> step);
// Runs a phase's steps in the order they were added; a failure is logged and the rest go on.
void Run(FramePhase phase);

}  // namespace FrameLoop
