#pragma once

#include <vector>

#include "platform/ui/Canvas.h"

// The run's canvases, which it keeps fitted to the screen. Private to the toolkit.
class CanvasList {
public:
    CanvasList();

    void Add(Canvas& canvas) { canvases.emplace_back(&canvas); }
    void FitAll();
    // The active canvases that have a place of their own in the drawing order.
    std::vector<Canvas*> BackToFront() const;

private:
    std::vector<Ref<Canvas>> canvases;
};
