#pragma once

#include "platform/engine.h"

// The tweezers that hold the lifted sticker, one half on either side of it. They rest at this object.
class Tweezers : public Component {
public:
    // Set by the scene builder.
    Ref<RectTransform> front;  // slides under the sticker
    Ref<RectTransform> back;   // lies on top of it

    // Takes hold of a sticker at pos, an anchored position in its holder.
    void MoveTo(RectTransform& holder, RectTransform& sticker, float duration, Vector2 pos);
    // Does nothing when a newer lift has taken the tweezers from this sticker.
    void MoveBack(const RectTransform& sticker, float delay);

private:
    Ref<RectTransform> currentSticker;
};
