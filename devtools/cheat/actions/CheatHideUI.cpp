/*
 * Acts only while the game screen exists and is active; elsewhere the button does nothing.
 */
#include "devtools/cheat/actions/CheatHideUI.h"

#include "play/screen/CanvasGame.h"

void CheatHideUI::Execute() {
    const Ref<CanvasGame> screen = CanvasGame::Ins();
    if (screen && screen->Object().ActiveInHierarchy()) screen->CheatHideUI();
}
