/*
 * Plays a random comment animation on a click and swaps the text picture shortly afterwards,
 * starting from Idle when enabled.
 */
#include "play/decor/Comment.h"

#include "platform/random.h"

namespace BoardDecor {

namespace {

constexpr float TextDelay = 0.25f;

std::string_view TriggerOf(Comment::Anim anim) {
    // Indexed by the value of Anim, so the names must keep the order of the enum.
    constexpr std::string_view names[] = {"None", "Idle", "Comment", "Comment1", "Comment2", "Comment3"};
    return names[static_cast<int>(anim)];
}

}  // namespace

void Comment::OnEnable() { ChangeAnim(Anim::Idle); }

void Comment::ChangeAnim(Anim anim) {
    if (currentAnim != Anim::None) animator->ResetTrigger(TriggerOf(currentAnim));
    currentAnim = anim;
    animator->SetTrigger(TriggerOf(anim));
}

void Comment::OnClick() {
    const int first = static_cast<int>(Anim::Comment);
    // The upper end is exclusive, hence the + 1 that lets Comment3 be drawn.
    ChangeAnim(static_cast<Anim>(Random::Range(first, static_cast<int>(Anim::Comment3) + 1)));
    // Finishes a text change still pending from an earlier click before its handle is overwritten.
    if (tween.IsActive()) tween.Complete();
    tween = Tweens::DelayedCall(TextDelay, [this] { ChangeText(); }).SetUnscaledTime().SetTarget(this);
}

void Comment::ChangeText() {
    if (textSprites.empty()) return;
    textImage->SetSprite(textSprites[Random::Range(0, static_cast<int>(textSprites.size()))]);
    textImage->SetNativeSize();
}

}  // namespace BoardDecor
