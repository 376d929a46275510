/*
 * Follows one new player through a single game: winning the first level, claiming, the login
 * calendar, a download, the start of the second level and a restart. Each step builds on the state
 * that the one before it left, so their order cannot be changed. The coin total and the progress
 * in the level are carried along to show that both survive the restart.
 */
#include <gmock/gmock.h>

#include "home/CanvasHome.h"
#include "home/features/daily_login/PopupDailyLogin.h"
#include "home/popups/PopupDownloadLevel.h"
#include "home/popups/PopupWin.h"
#include "platform/files.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LevelDownloads.h"
#include "tests/support/PopupPlayer.h"
#include "tests/support/ShownCounters.h"

TEST(NewPlayer, WinsTheFirstLevelDownloadsTheNextOnesAndFindsTheSecondAsLeftAfterARestart) {
    GameWorld world;
    world.LaunchToLevel(0);
    EXPECT_FALSE(CanvasHome::Ins()->IsActive());
    world.PlayToWin();
    const PopupWin& win = PopupPlayer::ReachWinPopup(world);
    EXPECT_TRUE(GamePref::Ins().IsPremiumUnlocked(0));
    EXPECT_TRUE(Files::Exists(world.DataFolder() + "/screenshot.png"));

    PopupPlayer::Press(world, win, "ButtonClaim");
    world.StepUntilHome();
    const CanvasHome& home = *CanvasHome::Ins();
    EXPECT_EQ(home.levelText->Text(), "Level 2");
    EXPECT_EQ(ShownOn<CoinDisplay>(home), "20");
    EXPECT_EQ(ShownOn<TicketDisplay>(home), "0");
    // The second level has not been touched yet, so there is no progress to show.
    EXPECT_FALSE(home.progress->Object().ActiveSelf());

    // Once the map has stuck the cleared room on, the login calendar opens by itself; the player takes its free share.
    const auto& login = world.StepUntilPopup<HomeFeatures::DailyLogin::PopupDailyLogin>();
    PopupPlayer::Press(world, login, "ButtonClaim");
    PopupPlayer::Press(world, login, "ButtonClose");
    PopupPlayer::StepUntilClosed(world, login);

    OpenDownloadOffer(world);
    DownloadOffer(world);
    EXPECT_EQ(world.StepUntilPopup<PopupDownloadLevel>().txtDes2->Text(), "9 Levels Downloaded!");
    LeaveDownloadPopup(world, "ButtonCollect");
    world.StepSeconds(1);
    // The win gave 20, and the calendar and the download together add the other 68. The second
    // before this lets the counter finish.
    EXPECT_EQ(ShownOn<CoinDisplay>(home), "88");

    world.Pointer().ClickButton("ButtonPlay");
    world.StepUntilPlayable();
    EXPECT_EQ(CanvasGame::Ins()->levelText->Text(), "Level 2");
    EXPECT_FALSE(LevelManager::Ins()->IsReplay());
    ASSERT_TRUE(world.Player().PlaceNext());
    world.StepSeconds(1);
    // Kept as a copy, because the restart replaces the screen it is read from.
    const std::string percent = CanvasGame::Ins()->progress->progressText->Text();

    world.Relaunch();
    world.StepUntilHome();
    // Fetched anew: the reference taken before the restart belongs to the old screen.
    EXPECT_EQ(ShownOn<CoinDisplay>(*CanvasHome::Ins()), "88");
    EXPECT_TRUE(CanvasHome::Ins()->playButton->Object().ActiveSelf());
    EXPECT_TRUE(CanvasHome::Ins()->progress->Object().ActiveSelf());
    // The home screen works out its own percentage from the saved room, and it must agree with the
    // one seen in play.
    EXPECT_EQ(CanvasHome::Ins()->progress->progressText->Text(), percent);
    // The end of a download is noted at error level, also when all went well.
    EXPECT_THAT(world.Logs().Errors(), testing::ElementsAre("Download ALl Level"));
}
