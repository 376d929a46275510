/*
 * Starts or restarts the listed stars whenever this component is enabled.
 */
#include "home/effects/StarsAnim.h"

void StarsAnim::OnEnable() {
    for (StarAnim* star : stars) star->OnEnableCustom();
}
