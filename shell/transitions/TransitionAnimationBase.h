#pragma once

#include "platform/engine.h"

// A full-screen transition. Its object is active from the start of Close until the end of Open.
class TransitionAnimationBase : public Component {
public:
    // Covers the screen, then calls onComplete.
    virtual RoutineHandle Close(float speed = 1.0f, Action onComplete = {}) = 0;
    // Uncovers the screen and deactivates the object, then calls onComplete.
    virtual RoutineHandle Open(float speed = 1.0f, Action onComplete = {}) = 0;

protected:
    enum class Ending { Covered, Uncovered };

    // Waits out an animation that has been started on the active object.
    RoutineHandle FinishAfter(float seconds, Ending ending, Action onComplete);

private:
    Routine FinishRoutine(float seconds, Ending ending, Action onComplete);

    int latestRun = 0;
};
