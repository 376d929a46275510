/*
 * Moves the target to the anchor's place in the world, only when UpdatePosition is called; both
 * pointers must be set by then.
 */
#include "play/decor/Anchor.h"

#include "core/utils/PositionConverter.h"
#include "platform/render.h"
#include "shell/CameraManager.h"

namespace BoardDecor {

void Anchor::UpdatePosition() {
    target->SetPosition(PositionConverter::UIToWorld(*anchor, *CameraManager::Ins()->MainCam()));
}

}  // namespace BoardDecor
