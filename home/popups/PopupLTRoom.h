#pragma once

#include <array>

#include "platform/render.h"
#include "platform/ui.h"
#include "shell/popups/AnimatedPopup.h"

class Progress;
struct LevelData;

// A cleared room of the level map: play it again, go on with a saved play, unlock its premium stage, or look at it.
class PopupLTRoom final : public AnimatedPopup {
public:
    // Set by the scene builder.
    Image* thumbnailImage = nullptr;
    Label* roomNameText = nullptr;
    SceneObject* replayObj = nullptr;
    SceneObject* upgradeObj = nullptr;
    SceneObject* continueObj = nullptr;
    SceneObject* crownObj = nullptr;  // on Continue, for a premium-stage play
    Image* continueImage = nullptr;
    Image* fillImage = nullptr;
    Progress* progress = nullptr;
    std::array<SpritePtr, 2> continueSprites;  // for a normal play, then for a premium-stage play
    std::array<SpritePtr, 2> fillSprites;

    // Shows level `index`, whose room is `levelData`, and offers one way back into it.
    void Init(int index, LevelData& levelData);
    int Index() const { return index; }

    void OnClickClose();
    void OnClickReview();
    // Replay and Continue.
    void OnClickReplay();
    void OnClickUpgrade();

private:
    void ShowThumbnail(LevelData& levelData);

    int index = 0;
    int assetIndex = 0;
};
