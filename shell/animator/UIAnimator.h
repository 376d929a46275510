#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "shell/animator/Animation.h"

class CanvasGroup;

namespace Dravik::Toolkit {

// Starts its steps in list order without waiting for them; only an Interval holds the list back. A run ends when the
// last step's duration has passed, or stops without its callback when this object is deactivated.
class UIAnimator final : public Component {
public:
    // Set by the scene builder.
    bool interactableOnPlay = false;
    // Or else the group on the same object, if there is one.
    CanvasGroup* canvasGroup = nullptr;
    std::vector<std::unique_ptr<Animation>> animations;

    // Appends a step: `Add<FadeCanvasGroup>(group, 0.0f, 1.0f, 0.3f)`.
    template <class Step, class... Args>
    Step& Add(Args&&... args) {
        return static_cast<Step&>(*animations.emplace_back(std::make_unique<Step>(std::forward<Args>(args)...)));
    }

    // Sets every step's start values.
    void Init();
    // Plays from wherever the targets are.
    void Play(Action onComplete = {});
    // Init now, and Play in the next frame.
    void InitAndPlay(Action onComplete = {});
    void Interactable(bool value);
    const Wait* WaitUntilComplete() const { return &waitUtilComplete; }

protected:
    void OnValidate() override;

private:
    Routine InitAndPlayRoutine(Action onComplete);
    Routine PlayRoutine(Action onComplete);

    bool isComplete = false;
    WaitUntil waitUtilComplete{[this] { return isComplete; }};
};

}  // namespace Dravik::Toolkit
