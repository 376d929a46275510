#pragma once

#include <vector>

#include "platform/engine.h"

namespace HomeFeatures::LuckySpin {

// The lights round the wheel's rim: blinking by turns while the wheel waits, running round while it turns.
class BorderAnimation final : public Component {
public:
    // Set by the scene builder.
    float idleInterval = 0.5f;
    float rotateInterval = 0.08f;
    int rotateEnableCount = 3;
    std::vector<Ref<SceneObject>> onGos;  // the lit look of each light, in order round the rim

    void Idle();
    void Rotate();

private:
    Routine IdleRoutine();
    Routine RotateRoutine();
    void Replace(Routine routine);

    RoutineHandle currentRoutine;
};

}  // namespace HomeFeatures::LuckySpin
