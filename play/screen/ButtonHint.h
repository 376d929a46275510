#pragma once

#include "platform/engine.h"

// The hint booster's button. It does nothing yet.
class ButtonHint final : public Component {
public:
    void StartHintTutorial() {}
    void OnStartDrag() {}
    void OnEndDrag() {}
};
