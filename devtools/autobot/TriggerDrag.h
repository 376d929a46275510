#pragma once

#include "platform/ui.h"

// Lets the bot's trigger button be dragged out of the way.
class TriggerDrag final : public Component, public IDragHandler {
public:
    void OnDrag(const PointerEventData& event) override;
};
