#pragma once

#include <list>
#include <string>

#include "devtools/autobot/PopupClicker.h"
#include "devtools/autobot/SimulatedDrag.h"
#include "platform/engine.h"

class AutoBotOverlay;
class Room;
class StickerMenu;

// The automatic player. F1 shows its panel, F2 places the next sticker and F3 keeps placing them.
class AutoBot final : public Component {
public:
    explicit AutoBot(Prefab<AutoBotOverlay> overlayTemplate) : overlayTemplate(std::move(overlayTemplate)) {}

    // False until the room and the tray have been found. Nothing below may be called before.
    bool IsInitialized() const { return isInitialized; }
    bool IsAutoPlaying() const { return isAutoPlaying; }

    // Whether a drag was started. Drags of different options may overlap.
    bool PlaceNextSticker();
    void ToggleAutoPlay();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct RunningDrag {
        SimulatedDrag Drag;
        RoutineHandle Handle;
    };

    Routine WaitAndInitialize();
    void InitializeBot();
    void HandleHotkeys();
    Routine AutoPlayRoutine();
    void UpdateStatus(const std::string& message);

    StickerOption* FindNextStickerOption() const;
    StickerOption* FindOptionCarrying(const Sticker& sticker) const;
    Sticker* FindTargetStickerForOption(const StickerOption& option) const;
    bool IsFree(const StickerOption& option) const;
    bool IsFree(const Sticker& sticker) const;

    Prefab<AutoBotOverlay> overlayTemplate;
    Ref<AutoBotOverlay> overlay;
    Ref<StickerMenu> stickerMenu;
    Ref<Room> room;
    bool isInitialized = false;
    bool isAutoPlaying = false;
    float delayBetweenMoves = 1.0f;
    RoutineHandle autoPlayRoutine;
    std::list<RunningDrag> drags;  // a list, because each routine points at its drag
    PopupClicker popupClicker;
};
