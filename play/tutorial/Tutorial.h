#pragma once

#include "core/SingletonComponent.h"

// The drag tutorial and the zoom marker of the first level. It shows nothing yet.
class Tutorial final : public SingletonComponent<Tutorial> {
public:
    // Set by the scene builder.
    int hintTutorialStickerIndex = 12;

    // The number of stickers stuck in one stage that starts the hint tutorial.
    int HintTutorialStickerIndex() const { return hintTutorialStickerIndex; }

    bool IsDragTutoring() const { return false; }
    void StartDragTutorial() {}
    void NextDragTutorial() {}
    void StopDragTutorial() {}

    bool IsZoomTutoring() const { return false; }
    void StopZoomTutorial() {}
};
