#pragma once

#include "platform/engine.h"

class Label;

// The loading bar. Each of its pieces is optional.
class LoadProgress final : public Component {
public:
    // Set by the scene builder.
    float loadingTextInterval = 0.5f;
    float progressBarWidth = 0;
    RectTransform* progressTransform = nullptr;
    RectTransform* indicatorTransform = nullptr;  // rides on the end of the fill
    Label* percentText = nullptr;
    Label* loadingText = nullptr;

    // From 0 to 1.
    void SetProgress(float progress);

protected:
    void Awake() override;

private:
    Routine LoadingTextRoutine();
};
