/*
 * Plays a sound and tweens the mask's scale between openScale and zero, while the base class waits
 * out the same number of seconds.
 */
#include "shell/transitions/IrisAnimation.h"

#include "platform/tween.h"
#include "shell/audio/AudioManager.h"

RoutineHandle IrisAnimation::Close(float speed, Action onComplete) {
    AudioManager::Ins()->PlaySound(SoundType::TransferIn);
    // A speed of 2 halves the time.
    return ScaleMask(openScale, 0.0f, closeLength / speed, Ending::Covered, std::move(onComplete));
}

RoutineHandle IrisAnimation::Open(float speed, Action onComplete) {
    AudioManager::Ins()->PlaySound(SoundType::TransferOut);
    return ScaleMask(0.0f, openScale, openLength / speed, Ending::Uncovered, std::move(onComplete));
}

RoutineHandle IrisAnimation::ScaleMask(float from, float to, float seconds, Ending ending, Action onComplete) {
    Object().SetActive(true);
    if (!maskTransform) return {};
    // A tween left from an interrupted transition would pull the scale its own way.
    Tweens::Kill(*maskTransform);
    Tweens::Scale(*maskTransform, to, seconds).From(Vector3::Uniform(from));
    return FinishAfter(seconds, ending, std::move(onComplete));
}
