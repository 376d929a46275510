/*
 * Fades a canvas group through one tween for each direction.
 */
#include "home/rewards/BackgroundAnimation1.h"

namespace Dravik::Toolkit {

void BackgroundAnimation1::Init() { canvasGroup->SetAlpha(0); }

void BackgroundAnimation1::Open() { FadeTo(openTween, 1); }

void BackgroundAnimation1::Close() { FadeTo(closeTween, 0); }

void BackgroundAnimation1::FadeTo(Tween& tween, float alpha) {
    if (tween.IsActive()) {
        tween.Restart();
        return;
    }
    // Without auto-kill the finished tween stays active, so the next call can restart it instead
    // of making another.
    tween = Tweens::Fade(*canvasGroup, alpha, duration).SetAutoKill(false);
}

}  // namespace Dravik::Toolkit
