#include "devtools/cheat/actions/CheatLevel.h"

#include <algorithm>

#include "core/utils/PrimitiveExtensions.h"
#include "platform/log.h"
#include "platform/textinput.h"
#include "play/tutorial/Tutorial.h"
#include "shell/Bootstrapper.h"
#include "shell/GamePref.h"
#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

void CheatLevel::Init() { inputField->SetText(std::to_string(GamePref::Ins().LevelIndex + 1)); }

void CheatLevel::Execute() {
    GamePref& pref = GamePref::Ins();
    pref.IsDragTut = false;
    pref.IsHintTut = false;
    const auto level = PrimitiveExtensions::TryParseInt(inputField->Text());
    if (!level) return;
    if (*level < 1 || *level > HighestLevel) {
        Log::Warning("The level cheat takes a level from 1 to " + std::to_string(HighestLevel) + ", not " +
                     std::to_string(*level));
        return;
    }
    pref.SelectedIndex = *level - 1;
    pref.LevelIndex = std::max(pref.LevelIndex, *level - 1);
    // The level must not load under a popup, nor with a tutorial of the level it leaves.
    UIManager::Ins()->CloseAll();
    // A popup closed in the middle of its claim would leave up the blocker that the claim raised.
    UIManager::Ins()->EnableBlocker(false);
    Tutorial::Ins()->StopDragTutorial();
    Tutorial::Ins()->StopZoomTutorial();
    LoadSceneManager::Ins()->Transition()->Close(1.0f, [] { Bootstrapper::Ins()->Game(false); });
}
