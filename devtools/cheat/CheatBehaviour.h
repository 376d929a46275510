#pragma once

#include <memory>

#include "devtools/cheat/CheatAction.h"
#include "platform/engine.h"

namespace Dravik::Toolkit {

// Binds a button of the cheat panel to its action.
class CheatBehaviour final : public Component {
public:
    // Set by the scene builder.
    std::unique_ptr<CheatAction> action;

    void OnClick();

protected:
    void OnEnable() override;
};

}  // namespace Dravik::Toolkit
