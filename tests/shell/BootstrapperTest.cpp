/*
 * Checks that moving between home, a level and a review leaves one screen active, with its music,
 * board and input to match. A move closes the transition, switches the screen while it is covered
 * and opens again, so the checks come only after the world has been stepped to rest. Rooms that
 * cannot be loaded are forced by pointing their data at a missing reference; the player then has
 * to end at home with a popup.
 */
#include "shell/Bootstrapper.h"

#include <gmock/gmock.h>

#include "home/CanvasHome.h"
#include "home/popups/PopupDownloadLevel.h"
#include "play/board/InputManager.h"
#include "play/level/LevelManager.h"
#include "play/room/Room.h"
#include "play/screen/CanvasGame.h"
#include "play/tray/StickerMenu.h"
#include "shell/CameraManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/content/Assets.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/support/GameWorld.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class ScreenSwitch : public testing::Test {
protected:
    enum class Shown { Home, Game };

    // Call this once the target screen has been reached: it steps 1.5 seconds more and then
    // expects the transition to be gone.
    void ExpectShown(Shown shown) {
        world.StepSeconds(1.5);  // the music fades over
        const bool isGame = shown == Shown::Game;
        AudioManager& audio = *AudioManager::Ins();
        EXPECT_EQ(audio.musicSource->Clip(), audio.musicDict[isGame ? MusicType::Game : MusicType::Home]);
        EXPECT_EQ(CanvasHome::Ins()->IsActive(), !isGame);
        EXPECT_EQ(CanvasGame::Ins()->IsActive(), isGame);
        EXPECT_EQ(LevelManager::Ins()->Object().ActiveSelf(), isGame);
        EXPECT_FALSE(LoadSceneManager::Ins()->Transition()->Object().ActiveSelf());
    }

    void Review(int index) {
        // The index is captured by value because the callback runs in a later frame, when the
        // cover has closed and this function's argument may be gone.
        LoadSceneManager::Ins()->Transition()->Close(1, [index] { Bootstrapper::Ins()->Review(index); });
        world.StepUntilPlayable();
    }

    void PressHome() {
        world.Pointer().ClickButton("ButtonHome", &CanvasGame::Ins()->Object());
        world.StepUntilHome();
    }

    // The download popup in its failure result, opened by the load and not by a download.
    void ExpectLoadFailureShown() {
        const auto& popup = world.StepUntilPopup<PopupDownloadLevel>();
        EXPECT_EQ(popup.txtDes2->Text(), "Please check your internet connection");
        EXPECT_TRUE(popup.btnOk->Object().ActiveSelf());
        // The text has to equal the logged one to the letter, odd capitals included, since a
        // mismatch would also count 0.
        EXPECT_EQ(world.Logs().Count("Download ALl Level"), 0);
        // Leaves no popup behind, so a caller that loops meets a newly opened one the next time.
        UIManager::Ins()->CloseAll();
    }

    static float CameraHeight() { return CameraManager::Ins()->cameraTransform->Position().y; }

    GameWorld world;
};

TEST_F(ScreenSwitch, ANewPlayerGoesStraightIntoTheFirstLevel) {
    // The stored selection of 3 must not matter: a new player starts at index 0, shown as Level 1.
    world.LaunchToLevel(0, [](GamePref& pref) { pref.SelectedIndex = 3; });
    ExpectShown(Shown::Game);
    EXPECT_EQ(CanvasGame::Ins()->levelText->Text(), "Level 1");
}

TEST_F(ScreenSwitch, ANewPlayerWhoseFirstRoomFailsToLoadIsToldSoAtHome) {
    // The level data is changed before the first room is asked for; afterwards it would be too
    // late to make the load fail.
    world.Launch([](GamePref&) { Assets::Ins()->GetLevelData(0)->RoomDataReference = {"lost", "lost"}; });
    world.StepUntilHome();
    ExpectShown(Shown::Home);
    ExpectLoadFailureShown();
}

TEST_F(ScreenSwitch, AReturningPlayerGoesFromHomeToAReviewAndALevelAndBack) {
    world.LaunchToHome(1);
    ExpectShown(Shown::Home);

    Review(0);
    ExpectShown(Shown::Game);
    EXPECT_EQ(CameraHeight(), 0);
    EXPECT_FALSE(StickerMenu::Ins()->Object().ActiveInHierarchy());
    // A review is no attempt at the level, so it must not add to the retry counts.
    EXPECT_EQ(GamePref::Ins().RetryCountsDict.Count(), 0);
    PressHome();

    world.OpenLevel(1);
    ExpectShown(Shown::Game);
    // A level being played shifts the camera down by 1.6, whereas a review keeps it at 0.
    EXPECT_FLOAT_EQ(CameraHeight(), -1.6f);
    EXPECT_TRUE(world.Player().PlaceNext());
    PressHome();
    ExpectShown(Shown::Home);
    EXPECT_FALSE(InputManager::Ins()->Enabled());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
    EXPECT_THAT(world.Logs().Warnings(), IsEmpty());
}

TEST_F(ScreenSwitch, AReviewShowsThePremiumStickersOnlyOnceUnlocked) {
    world.LaunchToHome(1);
    Review(0);
    // Counted while still locked, to give the second review of the same room a baseline: the
    // unlocked premium part adds exactly one stage.
    const size_t baseStages = Room::Ins()->Stages().size();
    PressHome();
    GamePref::Ins().UnlockPremium(0);
    Review(0);
    EXPECT_EQ(Room::Ins()->Stages().size(), baseStages + 1);
}

TEST_F(ScreenSwitch, ARoomThatFailsToLoadSendsThePlayerHome) {
    world.LaunchToHome(2, [](GamePref&) { Assets::Ins()->GetLevelData(1)->RoomDataReference = {"lost", "lost"}; });
    GamePref::Ins().SelectedIndex = 1;
    // Both ways into a room have to recover alike. Index 1 is reported as level 2, since the
    // message counts from 1.
    for (const Action& open :
         {Action([] { Bootstrapper::Ins()->Game(); }), Action([] { Bootstrapper::Ins()->Review(1); })}) {
        // Without this the second pass could succeed on the error logged by the first.
        world.Logs().Clear();
        LoadSceneManager::Ins()->Transition()->Close(1, open);
        world.StepUntilHome();
        ExpectShown(Shown::Home);
        EXPECT_THAT(world.Logs().Errors(), Contains(HasSubstr("The room of level 2 could not be loaded")));
        ExpectLoadFailureShown();
    }
    EXPECT_EQ(GamePref::Ins().RetryCountsDict.Count(), 0);

    // After two failed loads a sound room still has to open and take a sticker.
    world.OpenLevel(2);
    EXPECT_TRUE(world.Player().PlaceNext());
}

}  // namespace
