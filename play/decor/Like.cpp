/*
 * Turns taps into alternating like and dislike triggers: a tap locks the button, and the end of
 * the clip unlocks it.
 */
#include "play/decor/Like.h"

namespace BoardDecor {

namespace {

std::string_view TriggerOf(Like::Anim anim) {
    constexpr std::string_view names[] = {"None", "Idle", "Like", "Dislike"};
    return names[static_cast<int>(anim)];
}

}  // namespace

void Like::OnEnable() {
    isLike = false;
    ChangeAnim(Anim::Idle);
}

void Like::ChangeAnim(Anim anim) {
    // A trigger not yet consumed would stay set and could fire later, so the previous one is
    // cleared first.
    if (currentAnim != Anim::None) animator->ResetTrigger(TriggerOf(currentAnim));
    currentAnim = anim;
    animator->SetTrigger(TriggerOf(anim));
}

void Like::OnClick() {
    button->SetInteractable(false);
    ChangeAnim(isLike ? Anim::Dislike : Anim::Like);
    isLike = !isLike;
}

void Like::OnAnimComplete() { button->SetInteractable(true); }

}  // namespace BoardDecor
