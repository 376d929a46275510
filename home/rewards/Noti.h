#pragma once

#include "platform/ui.h"

// A notification badge. Its owner shows and hides it.
class Noti final : public Component {
public:
    // Set by the scene builder.
    Ref<Label> countText;

    // Starts the endless pulse.
    void Play();
    void SetCount(int count);
    // Shown with the count and pulsing while there is something to count, else hidden.
    void ShowCount(int count);
};
