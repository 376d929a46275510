/*
 * Clamps a group's alpha to 0 to 1, so multiplying nested groups can never brighten anything.
 */
#include "platform/ui/CanvasGroup.h"

void CanvasGroup::SetAlpha(float value) { alpha = Mathf::Clamp01(value); }
