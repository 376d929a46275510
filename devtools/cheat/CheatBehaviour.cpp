/*
 * Forwards enabling and clicks to the bound action, and does nothing when none is bound.
 */
#include "devtools/cheat/CheatBehaviour.h"

namespace Dravik::Toolkit {

void CheatBehaviour::OnEnable() {
    if (action) action->Init();
}

void CheatBehaviour::OnClick() {
    if (action) action->Execute();
}

}  // namespace Dravik::Toolkit
