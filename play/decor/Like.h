#pragma once

#include "platform/animation.h"
#include "platform/ui.h"

namespace BoardDecor {

// A heart that is liked and unliked in turn, taking the next tap once its animation has ended.
class Like final : public Component {
public:
    // The value's name is that of the animator trigger that plays it.
    enum class Anim { None, Idle, Like, Dislike };

    // Set by the scene builder.
    Animator* animator = nullptr;
    Button* button = nullptr;

    void ChangeAnim(Anim anim);
    void OnClick();
    // Bound to the event at the end of the like and dislike clips.
    void OnAnimComplete();

protected:
    void OnEnable() override;

private:
    bool isLike = false;
    Anim currentAnim = Anim::None;
};

}  // namespace BoardDecor
