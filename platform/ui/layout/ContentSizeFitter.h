#pragma once

#include "platform/ui/layout/LayoutController.h"

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle, about the pivot, to what its layout group, label or image asks for.
class ContentSizeFitter : public LayoutController {
public:
    void SetHorizontalFit(FitMode mode) { ChangeSetting(horizontalFit, mode); }
    void SetVerticalFit(FitMode mode) { ChangeSetting(verticalFit, mode); }

    void ApplyLayout(Axis axis) override;

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};
