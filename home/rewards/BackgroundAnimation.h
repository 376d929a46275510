#pragma once

#include "platform/engine.h"

namespace Dravik::Toolkit {

// What stands behind a reward show while it runs.
class BackgroundAnimation : public Component {
public:
    virtual void Init() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Dravik::Toolkit
