/*
 * Plays the sticker game by itself through simulated drags. A start routine looks for the tray and
 * the room, then builds the overlay; from then on each frame handles hotkeys and popups. A
 * placement picks a tray option, picks a target sticker and starts a drag as a routine of its own.
 * The list of drags is the shared state: it keeps a drag in place while its routine runs, and the
 * searches consult it so that no option or target is used twice at once.
 */
#include "devtools/autobot/AutoBot.h"

#include <algorithm>

#include "core/WaitFor.h"
#include "devtools/autobot/AutoBotOverlay.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "play/room/Room.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tray/StickerOption.h"
#include "play/tray/StickerScrollView.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr KeyCode TogglePanelKey = KeyCode::F1;
constexpr KeyCode PlaceNextKey = KeyCode::F2;
constexpr KeyCode AutoPlayKey = KeyCode::F3;

// 100 lookups at 0.1 seconds apart give the scene about 10 seconds to load.
constexpr int Lookups = 100;
constexpr float LookupInterval = 0.1f;

}  // namespace

void AutoBot::Start() { StartRoutine(WaitAndInitialize()); }

void AutoBot::Update() {
    // The hotkeys use the overlay, which does not exist before initialization.
    if (!isInitialized) return;
    HandleHotkeys();
    popupClicker.HandlePopups();
}

void AutoBot::OnDisable() {
    // Lets go of the listed drags, so that disabling the bot does not leave a gesture held.
    for (RunningDrag& running : drags) running.Drag.LetGo();
}

Routine AutoBot::WaitAndInitialize() {
    for (int lookup = 0; lookup < Lookups; ++lookup) {
        // Both are looked up afresh each time, as either may appear later than the other.
        stickerMenu = StickerMenu::Ins();
        room = Room::Ins();
        if (stickerMenu && room) co_return InitializeBot();
        co_await WaitFor::Seconds(LookupInterval);
    }
    Log::Warning("AutoBot: Timeout waiting for game components. Bot disabled.");
}

void AutoBot::InitializeBot() {
    // A root of its own, which stays on screen while the bot is switched off.
    overlay = &Instantiate(overlayTemplate);
    overlay->autoPlayButton->OnClick().AddListener({this, &AutoBot::ToggleAutoPlay});
    overlay->nextButton->OnClick().AddListener({this, &AutoBot::PlaceNextSticker});
    // The slider gets the current delay before the listener is added, so this first value is not
    // reported back.
    overlay->speedSlider->SetValue(delayBetweenMoves);
    // The overlay is an object of its own, so the callback holds a Ref and tests it before writing
    // to the bot.
    overlay->speedSlider->OnValueChanged().AddListener([bot = Ref(this)](float value) {
        if (bot) bot->delayBetweenMoves = value;
    });
    Log::Info("<color=cyan>Bot UI created! Trigger button should be visible at top-right corner.</color>");
    // Set once the overlay is wired, because Update acts on this flag.
    isInitialized = true;
    Log::Info("<color=green>AutoBot initialized! Hotkeys: F1=Toggle Panel, F2=Place Next, F3=Auto-Play</color>");
}

void AutoBot::HandleHotkeys() {
    if (Input::GetKeyDown(TogglePanelKey)) overlay->TogglePanel();
    if (Input::GetKeyDown(PlaceNextKey)) PlaceNextSticker();
    if (Input::GetKeyDown(AutoPlayKey)) ToggleAutoPlay();
}

// Reached from the button, from F3 and from the end of the auto-play routine. Stopping ends just
// the routine that starts new placements; drags already under way go on.
void AutoBot::ToggleAutoPlay() {
    isAutoPlaying = !isAutoPlaying;
    overlay->ShowAutoPlaying(isAutoPlaying);
    UpdateStatus(isAutoPlaying ? "Auto-playing..." : "Auto-play stopped");
    if (isAutoPlaying) {
        autoPlayRoutine = StartRoutine(AutoPlayRoutine());
    } else {
        StopRoutine(autoPlayRoutine);
    }
}

Routine AutoBot::AutoPlayRoutine() {
    while (true) {
        if (!PlaceNextSticker()) {
            // A failed placement ends the loop unless the overlay's toggle asks to keep waiting.
            // An open popup counts as a failure too.
            if (!overlay->autoToggle->IsOn()) break;
            UpdateStatus("Waiting for next group...");
            // This wait adds to the one below, so a failed try is repeated after three delays: 3
            // seconds at the initial delay of 1.
            co_await WaitFor::Seconds(2.0f * delayBetweenMoves);
        }
        co_await WaitFor::Seconds(delayBetweenMoves);
    }
    UpdateStatus("No more stickers. Auto-play stopped.");
    // The flag is still set here, so the toggle switches auto-play off and updates the overlay.
    ToggleAutoPlay();
}

void AutoBot::UpdateStatus(const std::string& message) {
    if (overlay) overlay->ShowStatus(message);
    Log::Info("AutoBot: " + message);
}

bool AutoBot::PlaceNextSticker() {
    Log::Info("<color=cyan>Finding next sticker to place...</color>");
    // Finished drags go first, or their options and targets would still be weighed in the IsFree
    // checks.
    drags.remove_if([](const RunningDrag& running) { return !running.Handle.IsRunning(); });
    StickerOption* option = FindNextStickerOption();
    if (!option) {
        UpdateStatus("No sticker available");
        Log::Warning("No sticker option found!");
        return false;
    }
    Sticker* target = FindTargetStickerForOption(*option);
    if (!target) {
        UpdateStatus("No target position found");
        Log::Warning("No target sticker found!");
        return false;
    }

    Log::Info(Format("<color=green>Found sticker ID {0} to place</color>", target->Id()));
    // The drag is stored before its routine starts, because the routine points at it and needs an
    // address that stays put.
    drags.push_back({SimulatedDrag(*option, *target, [this](const std::string& status) { UpdateStatus(status); })});
    drags.back().Handle = StartRoutine(drags.back().Drag.Run());
    UpdateStatus(Format("Placing: ID {0}", option->Stickers().front()->Id()));
    return true;
}

StickerOption* AutoBot::FindNextStickerOption() const {
    // The simulated events pass through whatever covers the tray, be it a popup or the home screen.
    if (!stickerMenu || !room || !room->IsActiveAndEnabled() || UIManager::Ins()->IsAnyPopupOpen()) return nullptr;
    // An index equal to the number of stages means the last one is done; testing it here keeps the
    // lookup below in bounds.
    if (room->CurrentStageIndex() >= std::ssize(room->Stages())) {
        Log::Info("All stages completed!");
        return nullptr;
    }
    // The stage's own order decides what is placed next. A sticker without a free option is passed
    // over for the next one, so a busy drag does not hold up the rest.
    for (const Sticker* sticker : room->Stages()[room->CurrentStageIndex()].GetStickers()) {
        if (sticker->IsAppeared() || !sticker->CanStick()) continue;
        if (StickerOption* option = FindOptionCarrying(*sticker)) {
            Log::Info(Format("Found option for sticker ID {0} (in order)", sticker->Id()));
            return option;
        }
    }
    // Also reached when stickers remain but their options are hidden or in use.
    Log::Info("No more stickers available in current stage");
    return nullptr;
}

StickerOption* AutoBot::FindOptionCarrying(const Sticker& sticker) const {
    for (const auto* list : stickerMenu->Object().GetComponentsInChildren<StickerScrollView>()) {
        // The premium list waits below the screen until its stickers have been taken.
        if (list->IsHidden()) continue;
        for (const Ref<StickerOption>& option : list->Options()) {
            if (option && option->Carries(&sticker) && IsFree(*option)) return option.Get();
        }
    }
    return nullptr;
}

// Takes the first free sticker the option carries: if a running drag already aims at the first of
// two, the second is chosen. Gives null when none is free.
Sticker* AutoBot::FindTargetStickerForOption(const StickerOption& option) const {
    // Its own sticker comes first, but a twin's option may have taken that place.
    const auto& stickers = option.Stickers();
    const auto target = std::ranges::find_if(stickers, [this](const Sticker* sticker) { return IsFree(*sticker); });
    return target == stickers.end() ? nullptr : *target;
}

bool AutoBot::IsFree(const StickerOption& option) const {
    // A second gesture on an option would pull its sticker away from the first, and neither would place it.
    return option.Object().ActiveSelf() && !option.IsFlying() &&
           option.DragDirection() == StickerOption::Direction::None &&
           std::ranges::none_of(drags, [&](const RunningDrag& running) { return running.Drag.Holds(&option); });
}

// A sticker stays unplaced while a drag is on its way to it, so the running drags are checked as
// well as its own state.
bool AutoBot::IsFree(const Sticker& sticker) const {
    return !sticker.IsAppeared() && sticker.CanStick() &&
           std::ranges::none_of(drags, [&](const RunningDrag& running) { return running.Drag.AimsAt(&sticker); });
}
