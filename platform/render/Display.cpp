/*
 * Forwards the choice of display to the render backend and hooks drawing into the frame loop.
 */
#include "platform/render/Display.h"

#include "platform/engine.h"
#include "platform/render/backend/RenderBackend.h"

namespace {
struct FrameDrawing {
    FrameDrawing() {
        FrameLoop::Add(FramePhase::Draw, [] { RenderBackend::Current().DrawScene(); });
        FrameLoop::Add(FramePhase::Present, [] { RenderBackend::Current().Present(); });
    }
};
}  // namespace

void Display::Open(DisplayKind kind) { RenderBackend::Open(kind); }

// Building the state registers both hooks, in FrameDrawing's constructor.
void Display::DrawEveryFrame() { RunState<FrameDrawing>(); }
