/*
 * Converts the hint button's world position, through the given camera, into an anchored position
 * under the popup parent, so that popup effects can aim at it.
 */
#include "home/popups/HintPoint.h"

#include "core/utils/PositionConverter.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "shell/popups/UIManager.h"

void PlaceOverHintButton(RectTransform& hintPoint, const Camera& camera) {
    const Vector3 button = CanvasGame::Ins()->buttonHint->GetTransform().Position();
    hintPoint.SetAnchoredPosition(PositionConverter::CameraToOverlay(camera, button, UIManager::Ins()->PopupParent()));
}
