#include "play/decor/Anchor.h"

#include "core/utils/PositionConverter.h"
#include "platform/render.h"
#include "shell/CameraManager.h"

void Anchor::UpdatePosition() {
    target->SetPosition(PositionConverter::UIToWorld(*anchor, *CameraManager::Ins()->MainCam()));
}
