#pragma once

#include "platform/ui.h"
#include "scenes/kit/Placement.h"

class Progress;

// The parts of a bar. The fill grows from the left, by its width (0 to the width asked for) or by its fill amount.
struct ProgressBar {
    Image& Track;
    Image& Fill;
    Label& Text;
};

namespace Kit {

// A full bar without text, whose fill is `fillWidth` wide; the track is a little larger.
ProgressBar AddProgressBar(Component& parent, Vector2 position, float fillWidth, Vector2 anchor = Anchor::Center,
                           float height = 56.0f);
// The bar that tells how much of a room is done.
Progress& AddRoomProgress(Component& parent, Vector2 position, Vector2 anchor);

}  // namespace Kit
