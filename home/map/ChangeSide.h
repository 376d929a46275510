#pragma once

#include <vector>

#include "platform/render.h"
#include "platform/ui.h"

// Turns a map step into its left or right variant: pictures swap and elements mirror across the middle.
class ChangeSide final : public Component {
public:
    // Set by the scene builder. One sprite of each list per image, one sign per element.
    std::vector<Image*> images;
    std::vector<SpritePtr> leftSprites;
    std::vector<SpritePtr> rightSprites;
    std::vector<RectTransform*> transforms;
    std::vector<float> leftXSigns;  // the sign of the element's x in the left variant

    // Right for a side above 0, else left.
    void Change(int side);
};
