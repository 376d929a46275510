#pragma once

#include <vector>

#include "platform/animation.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace BoardDecor {

// A speech bubble that answers a tap with a new look and, a moment later, a new text.
class Comment final : public Component {
public:
    // The value's name is that of the animator trigger that plays it.
    enum class Anim { None, Idle, Comment, Comment1, Comment2, Comment3 };

    // Set by the scene builder.
    Animator* animator = nullptr;
    Image* textImage = nullptr;
    std::vector<SpritePtr> textSprites;

    void ChangeAnim(Anim anim);
    void OnClick();

protected:
    void OnEnable() override;

private:
    void ChangeText();

    Anim currentAnim = Anim::None;
    Tween tween;  // the text change still to come
};

}  // namespace BoardDecor
