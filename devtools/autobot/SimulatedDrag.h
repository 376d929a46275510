#pragma once

#include <functional>
#include <string>

#include "platform/ui.h"

class Sticker;
class StickerOption;

// One drag of a tray option onto its target. Its pointer events go straight to the option's handlers.
class SimulatedDrag {
public:
    using StatusHandler = std::function<void(const std::string&)>;

    SimulatedDrag(StickerOption& option, Sticker& target, StatusHandler onStatus);

    // Takes 2.1 s when it runs to the end. This object must outlive the routine.
    Routine Run();
    // Ends the gesture of a routine that was stopped, which would leave the sticker up and the screen blocked.
    void LetGo();

    bool Holds(const StickerOption* candidate) const { return option == candidate; }
    bool AimsAt(const Sticker* candidate) const { return target == candidate; }

    // The pointer's one move for a target in that direction, made steep enough to lift and not to scroll.
    static Vector2 LiftOffset(Vector2 direction);

private:
    bool CanStart(const Camera* camera) const;
    void Lift(Vector2 targetOnScreen);
    void Carry(Vector3 targetPosition);
    void Send(PointerEventKind kind);
    void ReportResult() const;
    float Distance() const;

    Ref<StickerOption> option;
    Ref<Sticker> target;
    StatusHandler onStatus;
    PointerEventData event;
    bool isPressed = false;
};
