#pragma once

#include "platform/engine.h"
#include "platform/ui/layout/Layout.h"

// Overrides the size its object asks of a layout. A negative value, the default, overrides nothing.
class LayoutElement : public Component, public ILayoutSource {
public:
    void SetMinWidth(float value) { Change(width.Min, value); }
    void SetMinHeight(float value) { Change(height.Min, value); }
    void SetPreferredWidth(float value) { Change(width.Preferred, value); }
    void SetPreferredHeight(float value) { Change(height.Preferred, value); }
    void SetFlexibleWidth(float value) { Change(width.Flexible, value); }
    void SetFlexibleHeight(float value) { Change(height.Flexible, value); }

    // The parent's layout group leaves an ignored object alone.
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);

    LayoutSize MeasureLayout(Axis axis) const override { return axis == Axis::Horizontal ? width : height; }
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Change(float& setting, float value);

    LayoutSize width;
    LayoutSize height;
    bool ignoreLayout = false;
};
