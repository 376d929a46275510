/*
 * Holds one list per stage in `scrolls`, in stage order, and uses them up from the front. Init
 * needs the room's stages to exist. CheckRoomState then replays saved progress without animation,
 * and OnStageComplete drops one list at a time during play. The last list is the premium one,
 * built hidden until it is shown.
 */
#include "play/tray/StickerMenu.h"

#include <stdexcept>

#include "platform/log.h"
#include "platform/text.h"
#include "play/room/Room.h"
#include "play/tray/StickerOption.h"
#include "play/tray/StickerScrollView.h"

namespace {

const StickerStage& StageAt(int index) {
    const auto& stages = Room::Ins()->Stages();
    if (index < 0 || index >= std::ssize(stages)) throw std::out_of_range(Format("The room has no stage {0}", index));
    return stages[index];
}

}  // namespace

void StickerMenu::Init() {
    for (const auto& list : scrolls) list->Destroy();
    scrolls.clear();
    scaleFactor = canvas->ScaleFactor();

    const int stageCount = static_cast<int>(Room::Ins()->Stages().size());
    for (int i = 0; i < stageCount; ++i) {
        const bool isPremium = i == stageCount - 1;
        auto& list = StickerScrollView::GetInstance(scrollTemplate, &GetTransform());
        list.Init(i, StageAt(i).GetStickers(), isPremium);
        // Each list goes before the earlier ones among the siblings: three stages end up as 2, 1,
        // 0, which leaves the current one in front.
        list.GetTransform().SetAsFirstSibling();
        scrolls.emplace_back(&list);
        if (isPremium) list.Hide();
    }
    if (!scrolls.empty()) scrolls.front()->ShowCanvas(true);
    arrowTransform->Object().SetActive(false);
}

void StickerMenu::CheckRoomState() {
    const RoomState* state = Room::Ins()->GetRoomState();
    if (!state) return Log::Error("The tray has no room state to restore");

    Log::Guarded([&] {
        // A saved index of 2 drops stages 0 and 1. An index beyond the last stage makes
        // CurrentList throw, which the guard catches.
        for (int i = 0; i < state->CurrentStageIndex; ++i) {
            CurrentList().OnComplete(false);
            // Has to come before the advance, which erases this list from `scrolls`.
            CurrentList().Destroy();
            AdvanceToNextList(false);
        }
        // Bad positions must not keep the list from showing: the premium one would stay out of reach.
        Log::Guarded([&] { DropUsedOptions(state->CurrentStageIndex, state->CompletedStageOptionIds); });
        CurrentList().Show(false);
    });
}

void StickerMenu::DropUsedOptions(int stageIndex, const std::vector<int>& optionIds) {
    if (optionIds.empty()) return;
    std::vector<Sticker*> used;
    // The stickers are all looked up before the list is touched, so a lookup that throws leaves
    // its options as they were.
    for (const int id : optionIds) used.push_back(&StageAt(stageIndex).StickerAt(id));
    CurrentList().CheckRoomState(used);
}

void StickerMenu::OnStageComplete() {
    if (scrolls.empty()) return;
    CurrentList().OnComplete(true);
    AdvanceToNextList(true);
}

void StickerMenu::CheatComplete() {
    // The lists are not erased here, so `scrolls` keeps its size.
    for (const auto& list : scrolls) list->OnComplete(true);
}

void StickerMenu::AdvanceToNextList(bool isAnimation) {
    scrolls.erase(scrolls.begin());
    if (!scrolls.empty()) CurrentList().Next(isAnimation);
    // Starts at 1 because the new front list has already been moved by Next. If three lists
    // remain, the other two only shift their progress.
    for (size_t i = 1; i < scrolls.size(); ++i) scrolls[i]->MoveProgressToLeft(isAnimation);
}

StickerScrollView& StickerMenu::CurrentList() const {
    if (scrolls.empty()) throw std::out_of_range("The tray has no list left");
    return *scrolls.front();
}

void StickerMenu::ShowPremium() {
    // Lists are erased only from the front, so the last one remains the premium one however many
    // stages are done.
    if (!scrolls.empty()) scrolls.back()->Show(true);
}

void StickerMenu::Hint(const Sticker* sticker) {
    for (const auto& list : scrolls) {
        // The search starts with the current stage and ends at the first list that reports a
        // match, so one list at most responds.
        if (list->Hint(sticker)) return;
    }
}

StickerOption* StickerMenu::GetTutorialOption(const Sticker* sticker) const {
    if (scrolls.empty()) return nullptr;
    for (const auto& option : CurrentList().Options()) {
        if (option->IsLedBy(sticker)) return option.Get();
    }
    return nullptr;
}
