#include "shell/audio/ButtonClick.h"

#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"

void ButtonClick::OnClick() {
    if (playAnimation) Pulse();
    if (playSound && AudioManager::Ins()) AudioManager::Ins()->PlaySound(SoundType::Click);
    if (vibrate) VibrationManager::Ins().Vibrate(HapticType::MediumImpact);
}

void ButtonClick::OnValidate() {
    if (!buttonRt) buttonRt = &GetRectTransform();
}

// The tween is kept, so that a click in the middle of a pulse starts from the rest scale again.
void ButtonClick::Pulse() {
    if (tween.IsActive()) return tween.Restart();
    const Vector3 rest = buttonRt->LocalScale();
    tween = Tweens::Scale(*buttonRt, rest * config.Scale, config.Duration)
                .From(rest)
                .SetEase(config.Curve)
                .SetAutoKill(false);
}
