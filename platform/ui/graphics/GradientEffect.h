#pragma once

#include "platform/engine.h"
#include "platform/math.h"

// Multiplies the graphic on its object by a blend of two colours, from its top edge to its bottom edge.
class GradientEffect : public Component {
public:
    Color TopColor() const { return topColor; }
    Color BottomColor() const { return bottomColor; }
    void SetColors(Color top, Color bottom) {
        topColor = top;
        bottomColor = bottom;
    }

private:
    Color topColor{1, 1, 1, 1};
    Color bottomColor{1, 1, 1, 1};
};
