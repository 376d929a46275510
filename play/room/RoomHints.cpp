// How a room points the player at the next sticker.

#include <algorithm>

#include "core/WaitFor.h"
#include "play/board/InputManager.h"
#include "play/room/Room.h"
#include "play/screen/ButtonHint.h"
#include "play/screen/CanvasGame.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tutorial/Tutorial.h"
#include "shell/GamePref.h"

namespace {

constexpr int HintsPerChain = 3;
constexpr float DesignScreenWidth = 1080;
constexpr float MaxHintZoom = 1.5f;
constexpr float ZoomDuration = 0.5f;

}  // namespace

// Each Hint takes one off, so a tap shows the first hint and up to two more follow by themselves.
void Room::StartHintCount() { hintCount = HintsPerChain; }

Sticker* Room::NextSticker() const {
    // Runs on into later stages, because the current one can have all its stickers dropped while
    // the last is still folding.
    for (int i = currentStageIndex; i < StageCount(); ++i) {
        for (Sticker* sticker : stages[i].GetStickers()) {
            if (!sticker->IsAppeared()) return sticker;
        }
    }
    return nullptr;
}

Sticker* Room::Hint() {
    hintSticker = NextSticker();
    if (!hintSticker) {
        hintCount = 0;
        return nullptr;
    }
    --hintCount;

    const float zoom = HintZoom(*hintSticker);
    // Dividing by the present scale gives a distance in the board's own units, whatever its zoom.
    // With the board at 0, a scale of 0.5 and the sticker at x 200, it is -400.
    const Vector3 toCentre = (Parent().Position() - hintSticker->GetTransform().Position()) / Parent().LocalScale().x;
    MoveBoard(InputManager::Ins()->ClampPosition(toCentre * MaxHintZoom, zoom), zoom, ZoomDuration);
    hintSticker->Hint();
    return hintSticker;
}

// As close as lets the whole outline fit across the screen.
float Room::HintZoom(const Sticker& sticker) const {
    if (!sticker.OutlineSprite()) return MaxHintZoom;
    const float outlineWidth = sticker.OutlineSprite()->Size().x * baseTransform->LocalScale().x;
    // At a resting zoom of 1, an outline 2160 wide gives 0.5, while one 540 wide gives 2 and is
    // capped at 1.5.
    return std::min(DesignScreenWidth / outlineWidth * RestingZoom(), MaxHintZoom);
}

void Room::ContinueHintChain() {
    // OnStuck gets here only for the hinted sticker itself, so placing another one leaves the
    // chain waiting.
    if (hintCount <= 0) return;
    if (const Sticker* next = Hint()) StickerMenu::Ins()->Hint(next);
}

void Room::CheckHintTutorial() {
    if (!GamePref::Ins().IsHintTut || stageCompletedStickers != Tutorial::Ins()->HintTutorialStickerIndex()) return;
    // OnStuck reads this flag before it calls here, so the board zooms back with the next sticker
    // placed, not this one.
    needToZoomBack = true;
    CanvasGame::Ins()->buttonHint->StartHintTutorial();
}

Routine Room::AutoHintRoutine(Ref<Sticker> sticker) {
    co_await WaitFor::Seconds(autoHintDelay);
    // The sticker may have been destroyed or placed during the wait.
    if (sticker && !sticker->IsAppeared()) sticker->Hint();
}

void Room::ZoomBackToDefault() { MoveBoard({}, RestingZoom(), ZoomDuration); }
