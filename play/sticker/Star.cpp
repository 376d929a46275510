#include "play/sticker/Star.h"

#include "platform/particles.h"
#include "platform/tween.h"

void Star::Init() {
    ps->Play();
    // A tween, unlike a deferred call, still ends when the level is hidden in the meantime.
    Tweens::DelayedCall(duration, [this] { Destroy(); }).SetTarget(this);
}
