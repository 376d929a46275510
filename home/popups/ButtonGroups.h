#pragma once

#include "platform/engine.h"

class CanvasGroup;

// Buttons that come and go while their popup is open. They take presses only while fully shown, and each call stops
// the fade before it.
namespace ButtonGroups {

void Hide(CanvasGroup& group);
void FadeIn(CanvasGroup& group, Action onShown = {});
void FadeOut(CanvasGroup& group);
// Fades them in after `delay` seconds, unless their popup has closed by then.
void FadeInAfter(CanvasGroup& group, float delay);

}  // namespace ButtonGroups
