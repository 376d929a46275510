/*
 * Shows a cleared room and offers one way back into it, chosen from the player's saved state. The
 * level index keys the player's own progress, while the wrapped index finds the room's config,
 * saved play and downloads. Leaving by review, replay or upgrade closes the popup and starts the
 * next screen once the transition has covered this one.
 */
#include "home/popups/PopupLTRoom.h"

#include "home/map/RoomPictureLoader.h"
#include "home/popups/PopupDownloadLevel.h"
#include "platform/ui.h"
#include "play/content/LevelData.h"
#include "play/level/LevelManager.h"
#include "play/screen/Progress.h"
#include "shell/Bootstrapper.h"
#include "shell/GameConf.h"
#include "shell/GamePref.h"
#include "shell/connectivity/CheckInternetManager.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/content/Assets.h"
#include "shell/content/DownloadAssetHandler.h"
#include "shell/popups/UIManager.h"
#include "shell/transitions/LoadSceneManager.h"

namespace {

constexpr float ReplayTransitionSpeed = 2;

void CoverThen(float speed, Action then) { LoadSceneManager::Ins()->Transition()->Close(speed, std::move(then)); }

}  // namespace

void PopupLTRoom::Init(int levelIndex, LevelData& levelData) {
    index = levelIndex;
    for (SceneObject* choice : {replayObj, upgradeObj, continueObj, crownObj}) choice->SetActive(false);
    assetIndex = LevelManager::Ins()->WrapLevelIndex(levelIndex);

    const GamePref& pref = GamePref::Ins();
    const LevelConfig* level = GameConf::Ins().FindLevelConfig(assetIndex);
    const auto state = level ? pref.RoomStateDict.GetValueOrDefault(level->Id) : nullptr;

    ShowThumbnail(levelData);
    roomNameText->SetText(levelData.RoomName);

    // The order decides the choice: a locked premium stage hides any saved play, and Continue
    // appears only when the premium stage is unlocked and the saved play can go on.
    if (!pref.IsPremiumUnlocked(levelIndex)) return upgradeObj->SetActive(true);
    if (!state || !state->CanContinue()) return replayObj->SetActive(true);

    continueObj->SetActive(true);
    crownObj->SetActive(state->IsPremium);
    const size_t look = state->IsPremium ? 1 : 0;
    continueImage->SetSprite(continueSprites[look]);
    fillImage->SetSprite(fillSprites[look]);
    // A state reset to nothing can still continue; its bar is empty rather than a division by zero.
    const auto total = static_cast<float>(state->TotalStickerCount);
    // With 12 of 48 stickers stuck, the bar shows 0.25.
    progress->SetProgress(total > 0 ? static_cast<float>(state->TotalStuckCount) / total : 0.0f);
}

void PopupLTRoom::ShowThumbnail(LevelData& levelData) {
    // Holds the image by checked reference, as a late picture may find it gone. A missing sprite
    // leaves the current picture in place. The native size is taken after the sprite is set, since
    // it comes from it.
    const auto show = [image = Ref(thumbnailImage)](const SpritePtr& sprite) {
        if (!image || !sprite) return;
        image->SetSprite(sprite);
        image->SetNativeSize();
    };
    if (levelData.FullSprite) return show(levelData.FullSprite);
    // Tapped before the map's own load of it has landed.
    const int shown = index;
    const Ref<Assets> catalogue = Assets::Ins();
    // The level data is captured by reference, so it is written only while the Assets instance
    // seen at the request still lives. The picture is shown only if the popup still stands at the
    // same level, since another Init may have moved it on.
    RoomPictureLoader::Load(levelData.FullReference, [=, self = Ref(this), &levelData](SpritePtr sprite) {
        if (sprite && catalogue) levelData.FullSprite = sprite;
        if (self && self->index == shown) show(sprite);
    });
}

void PopupLTRoom::OnClickClose() { Close(); }

void PopupLTRoom::OnClickReview() {
    Close();
    // The index is copied because this runs after the popup has been told to close.
    CoverThen(1, [levelIndex = index] { Bootstrapper::Ins()->Review(levelIndex); });
}

void PopupLTRoom::OnClickReplay() {
    // Both checks come before anything changes, so a refusal leaves this popup open beneath the
    // new one and the selected level untouched.
    if (CheckInternetManager::Ins()->IsPlayHeld()) {
        UIManager::Ins()->Open<PopupNoInternet>();
        return;
    }
    if (auto missing = DownloadAssetHandler::Ins()->GetAssetReferencesNeedDownload(assetIndex); !missing.empty()) {
        UIManager::Ins()->Open<PopupDownloadLevel>()->InitPopup(std::move(missing));
        return;
    }
    // The game call carries no index, so the selection must be stored before the transition
    // starts.
    GamePref::Ins().SelectedIndex = index;
    CoverThen(ReplayTransitionSpeed, [] { Bootstrapper::Ins()->Game(false); });
    Close();
}

void PopupLTRoom::OnClickUpgrade() {
    Close();
    GamePref& pref = GamePref::Ins();
    pref.UnlockPremium(index);
    pref.SelectedIndex = index;
    CoverThen(1, [] { Bootstrapper::Ins()->Game(true); });
}
