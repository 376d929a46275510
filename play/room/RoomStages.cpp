// How a room counts its stickers and goes from stage to stage, up to the win and the completion.

#include <utility>

#include "core/DeferredCallExtensions.h"
#include "home/features/daily_quest/DailyQuestManager.h"
#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupRevive.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "play/sticker/Sticker.h"
#include "play/sticker/StickerHighlighter.h"
#include "play/tray/StickerMenu.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/popups/UIManager.h"

using HomeFeatures::DailyQuest::DailyQuestManager;
using HomeFeatures::DailyQuest::QuestType;

namespace {

constexpr float WinMoveDuration = 1;
constexpr float CompletionDelay = 0.5f;
constexpr float CompletionMoveDuration = 1;
constexpr Vector3 CompletionBoardPosition{0, -3, 0};

}  // namespace

// Runs at the drop, before the fold ends. The list of missing stickers shrinks here, while the
// counts and the saved progress wait for OnStuck.
void Room::OnAppear(Sticker& sticker) {
    if (!LevelManager::Ins()->IsReplay()) DailyQuestManager::Ins()->DoQuest(QuestType::CompleteSticker, 1);
    std::erase(stageFailedStickers, &sticker);
}

// Adds one placed sticker to the room's counts and to the saved progress, then finishes the stage
// or carries on the hint chain.
void Room::OnStuck(Sticker& sticker, Sticker* optionSticker) {
    const StickerStage* stage = CurrentStage();
    // A fold can end after the stages are done, in a review, or while the player is leaving; none
    // of these may count.
    if (!stage || !roomState || CanvasGame::Ins()->IsBackingHome()) return;
    // The exchange clears the flag, so the board returns once. It comes before the hint chain,
    // whose own move must be the later one.
    if (std::exchange(needToZoomBack, false)) ZoomBackToDefault();

    ++totalStuckCount;
    ++passedSticker;
    ++stageCompletedStickers;
    UpdateProgress();
    roomState->TotalStuckCount = totalStuckCount;
    // The two lists grow together, so equal indexes belong to the same drop. They hold positions
    // in the stage, not Ids: in a stage whose Ids start at 5, sticker 7 is saved as 2.
    roomState->CompletedStageOptionIds.push_back(stage->PositionOf(optionSticker));
    roomState->CompletedStageStickerIds.push_back(stage->PositionOf(&sticker));

    // Has to see the raised count, and before CompleteStage sets it back to zero.
    CheckHintTutorial();
    if (stageCompletedStickers == stage->StickerCount()) {
        CompleteStage();
    } else if (&sticker == hintSticker) {
        ContinueHintChain();
    }
}

void Room::UpdateProgress() const {
    // The cast avoids integer division: 3 of 12 gives 0.25, not 0. An empty total shows no
    // progress.
    const float done = totalStickerCount > 0 ? static_cast<float>(totalStuckCount) / totalStickerCount : 0;
    CanvasGame::Ins()->progress->UpdateProgress(done);
}

void Room::CompleteStage() {
    // Hints left over are not carried into the next stage.
    hintCount = 0;
    StickerMenu::Ins()->OnStageComplete();
    // Raised before the drop box test, which looks at the number of stages done.
    ++currentStageIndex;
    // GetFailStickers reports base stages only, so the list is not refilled for the premium stage
    // or past the end.
    if (currentStageIndex < PremiumStageIndex()) stageFailedStickers = CurrentStage()->GetStickers();
    EnterNextStage(IsDropBoxDue());
}

void Room::CheatCompleteStage() {
    const StickerStage* stage = CurrentStage();
    if (!stage || !roomState) {
        Log::Warning("The stage cheat has no stage left to finish in this room");
        return;
    }
    for (Sticker* sticker : stage->GetStickers()) sticker->CheatComplete();
    StickerMenu::Ins()->OnStageComplete();
    ++currentStageIndex;
    // A cheat is not held back by the revive offer, and leaves the hints and the counts as they are.
    EnterNextStage(IsDropBoxStage());
}

void Room::EnterNextStage(bool isDropBoxDue) {
    stageCompletedStickers = 0;
    // The index and the cleared lists belong together: positions of the old stage would otherwise
    // be restored as stickers of the new one.
    roomState->CurrentStageIndex = currentStageIndex;
    roomState->CompletedStageOptionIds.clear();
    roomState->CompletedStageStickerIds.clear();

    const auto dropBox = isDropBoxDue ? UIManager::Ins()->Open<PopupDropBox>() : nullptr;
    // Also taken when the popup did not open, so the room never waits for a close that will not
    // come.
    if (!dropBox) return Next();
    // The Ref covers a room that is destroyed while the popup is open.
    dropBox->OnClose([room = Ref<Room>(this)] {
        if (room) room->Next();
    });
}

bool Room::IsDropBoxStage() const {
    // With DropBoxLevel 6, level indexes from 5 on qualify. The stage index is already raised, so
    // in a room of 5 stages the box comes after the second.
    return GamePref::Ins().LevelIndex >= GameConf::Ins().DropBoxLevel - 1 && currentStageIndex == StageCount() / 2;
}

bool Room::IsDropBoxDue() const { return IsDropBoxStage() && !UIManager::Ins()->IsOpen<PopupRevive>(); }

// Chooses by the stages done. In a room of 4, 1 and 2 fade in the next base stage, 3 wins the
// level, and 4 completes it after a short delay.
void Room::Next() {
    if (currentStageIndex < PremiumStageIndex()) {
        NextStage();
    } else if (currentStageIndex == PremiumStageIndex()) {
        LevelManager::Ins()->WinLevel();
        MoveBoard({}, RestingZoom(), WinMoveDuration);
        CanvasGame::Ins()->Hide();
    } else {
        DeferredCallExtensions::Invoke(this, CompletionDelay, [] { LevelManager::Ins()->CompleteLevel(); });
    }
}

void Room::NextStage() {
    if (const StickerStage* stage = CurrentStage()) {
        for (Sticker* sticker : stage->GetStickers()) sticker->ShowShadow(true);
    }
}

void Room::Premium() {
    if (!roomState) return;
    // The analytics count the premium stage afresh.
    passedSticker = 0;
    // Sets the totals that UpdateProgress shows below, so it must come first.
    EnterPremiumMode();
    StickerMenu::Ins()->ShowPremium();
    UpdateProgress();
    CanvasGame::Ins()->Show();
    NextStage();
}

// Switches the totals from the base stages to the premium one, in the room and the saved progress
// alike. Both callers have checked that the room state is there. With 1 of 4 premium stickers
// restored, the bar stands at a quarter.
void Room::EnterPremiumMode() {
    roomState->IsPremium = true;
    totalStickerCount = roomState->TotalStickerCount = PremiumStickerCount();
    // None, unless a premium stage that was left half done is opened again.
    totalStuckCount = roomState->TotalStuckCount = static_cast<int>(roomState->CompletedStageStickerIds.size());
}

void Room::OnComplete() {
    // A hint asked during the last fold lies on a premium sticker, and would be in the photo if that is skipped.
    StickerHighlighter::Ins()->StopHighlight();
    starFx->Object().SetActive(true);
    // The base moves inside the board while the board itself moves, and both take the same time.
    Tweens::LocalMove(*baseTransform, completePos, CompletionMoveDuration);
    MoveBoard(CompletionBoardPosition, RestingZoom(), CompletionMoveDuration);
    // A finished room has nothing to resume. Only the dictionary entry goes; the room keeps its
    // state object until Clear.
    DropRoomState();
}

void Room::CheatComplete() {
    for (Sticker* sticker : stickers) sticker->CheatComplete();
}

std::string Room::GetFailStickers() const { return ToString(stageFailedStickers); }

std::string Room::GetPremiumStickers() const {
    // ToString puts commas only between Ids, so the closing one is added here. An empty stage
    // gives an empty text, not a lone comma.
    return PremiumStickerCount() == 0 ? "" : ToString(stages.back().GetStickers()) + ",";
}

std::string Room::ToString(const std::vector<Sticker*>& list) {
    std::string text;
    for (const Sticker* sticker : list) {
        if (!text.empty()) text += ',';
        text += std::to_string(sticker->Id());
    }
    return text;
}
