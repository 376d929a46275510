#pragma once

#include <vector>

#include "platform/ui.h"

// The sky behind the level map. Its colours change in bands as the map scrolls, blending at the start of each band.
class LTBackground final : public Component {
public:
    struct GradientColor {
        Color TopColor;
        Color BotColor;
    };

    // Set by the scene builder.
    float tweenStepPercent = 0.1f;  // the share of a band over which it blends in from the one below
    GradientEffect* gradientBackground = nullptr;
    Image* topFogImage = nullptr;
    Image* botFogImage = nullptr;
    Image* starSkyImage = nullptr;
    ScrollRect* scrollRect = nullptr;
    std::vector<GradientColor> gradientColors;

    // Bound to the map's scroll view.
    void OnValueChanged(Vector2 position);
    // `y` is the map's normalised height, 0 at its bottom.
    void UpdateBackground(float y);
    // The band that height falls in; the first one while bands have no width yet.
    static int BandIndex(float y, float bandWidth);

protected:
    // The sky's own material, so that scrolling its stars leaves the shared one alone.
    void Awake() override;
};
