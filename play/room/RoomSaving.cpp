// How a room attaches, restores and drops its saved progress.

#include <algorithm>

#include "platform/log.h"
#include "platform/text.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/sticker/Sticker.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/content/Assets.h"

namespace {

// The Id of the selected level's room.
std::optional<int> SelectedRoomKey() {
    const int levelIndex = GamePref::Ins().SelectedIndex;
    const int levelCount = Assets::Ins()->LevelCount();
    const LevelConfig* level = levelCount > 0 ? GameConf::Ins().FindLevelConfig(levelIndex % levelCount) : nullptr;
    if (level) return level->Id;
    Log::Error(Format("Level index {0} is not in the level order: its progress will not be saved", levelIndex));
    return std::nullopt;
}

}  // namespace

void Room::AttachRoomState() {
    roomStateKey = SelectedRoomKey();
    RoomStateDict& saved = GamePref::Ins().RoomStateDict;
    if (roomStateKey) roomState = saved.GetValueOrDefault(*roomStateKey);
    if (!roomState) roomState = std::make_shared<RoomState>();
    if (roomStateKey) saved[*roomStateKey] = roomState;
    if (IsRoomStateForeign()) roomState->Reset();
    if (roomState->TotalStickerCount <= 0) roomState->TotalStickerCount = BaseStickerCount();
}

// A level past the catalogue shares its key with an earlier level that plays another room.
bool Room::IsRoomStateForeign() const {
    const RoomState& state = *roomState;
    const LevelManager& level = *LevelManager::Ins();
    if (state.IsPremium && !level.IsReplay() && !level.IsUpgrade()) return true;

    const int total = state.IsPremium ? PremiumStickerCount() : BaseStickerCount();
    if (state.TotalStickerCount > 0 && state.TotalStickerCount != total) return true;

    // The room's own progress never lists a whole stage: the last sticker moves it on to the next.
    if (state.CurrentStageIndex < 0 || state.CurrentStageIndex >= StageCount()) return false;
    const StickerStage& stage = stages[state.CurrentStageIndex];
    return std::ranges::all_of(stage.GetStickers(), [&](const Sticker* sticker) {
        return std::ranges::count(state.CompletedStageStickerIds, stage.PositionOf(sticker)) > 0;
    });
}

void Room::CheckUpgrade() {
    if (stages.empty() || !roomState) return;
    if (!GamePref::Ins().IsPremiumUnlocked() || !LevelManager::Ins()->IsUpgrade()) return;
    for (int i = 0; i < PremiumStageIndex(); ++i) stages[i].AppearAndStartAnim();

    // Positions saved in a base stage would name premium stickers that were never placed.
    if (roomState->CurrentStageIndex != PremiumStageIndex()) roomState->Reset();
    currentStageIndex = roomState->CurrentStageIndex = PremiumStageIndex();
    EnterPremiumMode();
}

void Room::CheckRoomState() {
    if (roomState) Log::Guarded([this] { RestoreRoomState(); });
}

void Room::RestoreRoomState() {
    const int savedStage = roomState->CurrentStageIndex;
    const bool isOutside = savedStage < 0 || savedStage > StageCount();
    if (isOutside)
        Log::Error(Format("Saved stage {0} is outside a room of {1} stages: starting over", savedStage, StageCount()));
    if (isOutside || IsRoomStateSpent()) {
        roomState->Reset();
        roomState->TotalStickerCount = BaseStickerCount();
    }
    currentStageIndex = roomState->CurrentStageIndex;
    totalStickerCount = roomState->TotalStickerCount;
    totalStuckCount = roomState->TotalStuckCount;

    for (int i = 0; i < currentStageIndex; ++i) stages[i].AppearAndStartAnim();
    if (const StickerStage* stage = CurrentStage()) RestoreStage(*stage);
    UpdateProgress();
}

void Room::RestoreStage(const StickerStage& stage) {
    stageFailedStickers = stage.GetStickers();
    for (int position : roomState->CompletedStageStickerIds) {
        Sticker& sticker = stage.StickerAt(position);
        sticker.AppearAndStartAnim();
        ++stageCompletedStickers;
        std::erase(stageFailedStickers, &sticker);
    }
    for (Sticker* sticker : stageFailedStickers) sticker->ShowShadow(false);
}

// The room was finished, or left after its base stages without entering the premium one.
bool Room::IsRoomStateSpent() const {
    const int savedStage = roomState->CurrentStageIndex;
    return savedStage == StageCount() || (savedStage == PremiumStageIndex() && !roomState->IsPremium);
}

void Room::OnAppQuit() {
    if (roomState && IsRoomStateSpent()) DropRoomState();
}

void Room::DropRoomState() {
    if (roomStateKey) GamePref::Ins().RoomStateDict.Remove(*roomStateKey);
}
