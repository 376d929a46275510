/*
 * A control that turns a pointer click into its event, to which handlers are attached through the
 * reference it hands out.
 */
#pragma once

#include "platform/ui/controls/ControlEvent.h"
#include "platform/ui/controls/Selectable.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    ControlEvent<>& OnClick() { return onClick; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    ControlEvent<> onClick;
};
