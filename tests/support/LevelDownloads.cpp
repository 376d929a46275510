/*
 * Prepares and drives level downloads in a running game. Downloads are noted by the Guid of a
 * level's room, and the popup steps build on each other: open the offer, download, leave.
 */
#include "tests/support/LevelDownloads.h"

#include <gtest/gtest.h>

#include "home/popups/PopupDownloadLevel.h"
#include "shell/content/Assets.h"
#include "shell/content/DownloadAssetHandler.h"
#include "tests/support/GameWorld.h"

const ContentReference& RoomReference(int levelIndex) {
    return Assets::Ins()->GetLevelData(levelIndex)->RoomDataReference;
}

void MarkDownloaded(int first, int last) {
    // Both ends are included, and nothing is marked when `first` is above `last`.
    for (int i = first; i <= last; ++i) DownloadAssetHandler::Ins()->SetDowloadLevelComplete(RoomReference(i).Guid);
}

void OpenDownloadOffer(GameWorld& world) {
    world.Pointer().ClickButton("ButtonDownloadLevels");
    world.StepUntilPopup<PopupDownloadLevel>();
}

void DownloadOffer(GameWorld& world) {
    constexpr int PatienceFrames = 20000;
    const SceneObject& result = world.StepUntilPopup<PopupDownloadLevel>().txtDes2->Object();
    world.Pointer().ClickButton("ButtonDownload");
    // A failed ASSERT returns from this helper only, so the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(world.StepUntil([&] { return result.ActiveSelf(); }, PatienceFrames));
}

void LeaveDownloadPopup(GameWorld& world, const std::string& buttonName) {
    world.Pointer().ClickButton(buttonName);
    ASSERT_TRUE(world.StepUntil([] { return !UIManager::Ins()->IsOpen<PopupDownloadLevel>(); }));
}
