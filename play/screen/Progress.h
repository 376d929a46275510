#pragma once

#include "platform/engine.h"

class Label;

// A bar with a percent label. `p` is the fraction done, from 0 to 1.
class Progress final : public Component {
public:
    // Set by the scene builder.
    float progressBarWidth = 250;
    Label* progressText = nullptr;
    RectTransform* progressTransform = nullptr;

    void Init();
    void SetProgress(float p);
    // Glides there from the previous call's value.
    void UpdateProgress(float p);

private:
    float previousProgress = 0;
};
