/*
 * Swaps pictures and mirrors positions for one side, walking each pair of lists to the end of the
 * shorter one.
 */
#include "home/map/ChangeSide.h"

#include <cmath>

void ChangeSide::Change(int side) {
    const auto& sprites = side > 0 ? rightSprites : leftSprites;
    for (size_t k = 0; k < images.size() && k < sprites.size(); ++k) images[k]->SetSprite(sprites[k]);
    for (size_t k = 0; k < transforms.size() && k < leftXSigns.size(); ++k) {
        RectTransform& rect = *transforms[k];
        const Vector2 position = rect.AnchoredPosition();
        // The absolute value makes repeated calls agree: x 120 with sign -1 goes to -120 for side
        // -1 and to 120 for side 1. The side also scales x, so pass 1 or -1.
        rect.SetAnchoredPosition({std::abs(position.x) * static_cast<float>(-side) * leftXSigns[k], position.y});
    }
}
