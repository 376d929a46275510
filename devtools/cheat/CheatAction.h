#pragma once

namespace Dravik::Toolkit {

// What one button of the cheat panel does.
class CheatAction {
public:
    virtual ~CheatAction() = default;
    // Readies the action's own controls, each time the panel shows.
    virtual void Init() {}
    virtual void Execute() = 0;
};

}  // namespace Dravik::Toolkit
