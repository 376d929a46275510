#pragma once

#include "platform/engine.h"
#include "platform/ui/layout/Axis.h"

// What something asks of a layout along one axis. A negative number leaves the answer to others.
struct LayoutSize {
    float Min = -1;
    float Preferred = -1;
    float Flexible = -1;  // its weight when spare room is shared out
};

// A component with a say in the size its object asks for.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSize MeasureLayout(Axis axis) const = 0;
    // Of an object's sources, the highest priority that answers wins; among equals, the largest answer.
    virtual int LayoutPriority() const { return 0; }
};

// Layout groups and size fitters run before a frame is drawn, and only when something they depend on has changed.
namespace Layout {

// What an object asks for along an axis, with every number answered.
LayoutSize Measure(const RectTransform& rect, Axis axis);

// Lays out a rectangle and everything active below it at once.
void ForceRebuild(RectTransform& rect);

// Does now what the layout components on this rectangle would do later in the frame.
void RebuildIfNeeded(RectTransform& rect);

// Tells the layouts around an object that what it asks for has changed.
void MarkForRebuild(const Transform& transform);

}  // namespace Layout
