/*
 * Follows levels through opening, win, loss, replay and premium upgrade, and checks what these
 * leave in the preferences, the popups and the game screen. Tests launch a GameWorld to the home
 * screen or straight into a level, drive LevelManager directly or play by pointer, and step until
 * the expected popup opens. Winning the level at the player's own LevelIndex moves progress on,
 * while winning an earlier one is a replay and leaves progress alone.
 */
#include "play/level/LevelManager.h"

#include <gmock/gmock.h>

#include "home/popups/PopupLose.h"
#include "home/popups/PopupPremium.h"
#include "home/popups/PopupRevive.h"
#include "home/popups/PopupTicket.h"
#include "platform/prefs.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "shell/content/Assets.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/VectorMatchers.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

LevelManager& Level() { return *LevelManager::Ins(); }
// Gives -1 when the level has no entry, to keep that apart from an entry of 0 retries. The index
// must lead to level data, which is dereferenced for its Id.
int RetriesOf(int levelIndex) {
    const int* retries = GamePref::Ins().RetryCountsDict.Find(Assets::Ins()->GetLevelData(levelIndex)->Id);
    return retries ? *retries : -1;
}

TEST(LevelLifeCycle, ANewPlayerWinsTheFirstLevelByPointerAndFindsItSaved) {
    GameWorld world;
    world.LaunchToLevel();
    EXPECT_TRUE(Level().IsFirstLevel());
    EXPECT_FALSE(Level().IsReplay());
    EXPECT_EQ(GamePref::Ins().CheckpointIndex, 0);

    world.PlayToWin();
    world.StepUntilPopup<PopupPremium>();
    world.StepSeconds(0.5);
    EXPECT_EQ(CanvasGame::Ins()->progress->progressText->Text(), "100%");

    // The stored text is read after a fresh start, so it shows what outlived the first session;
    // the level index has gone from 0 to 1.
    world.Relaunch();
    EXPECT_EQ(Prefs::FilePath(), world.DataFolder() + "/prefs.db");
    EXPECT_THAT(Prefs::GetString("GamePref"), AllOf(HasSubstr(R"("LevelIndex":1,)"), HasSubstr(R"("IsHintTut":false)"),
                                                    HasSubstr(R"("IsLTSticking":true)")));
    world.StepUntilHome();
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST(LevelLifeCycle, LevelsPastTheCatalogueComeRoundAgain) {
    TestWorld world;
    SpawnContentManagers();
    auto& level = world.Spawn<LevelManager>();
    struct Case {
        int rooms, index, played;
    };
    // Past the end, the first five rooms are left out: with 20 rooms the rest repeat as 5 + (index
    // - 20) % 15, so 34 gives 19 and 35 gives 5. With 6 rooms just room 5 remains. With five or
    // fewer the whole list repeats, as in 7 % 3 = 1, and with none the index comes back unchanged.
    for (const Case c : {Case{20, 19, 19}, Case{20, 20, 5}, Case{20, 34, 19}, Case{20, 35, 5}, Case{6, 9, 5},
                         Case{5, 4, 4}, Case{5, 5, 0}, Case{3, 7, 1}, Case{0, 2, 2}}) {
        Assets::Ins()->levelDataArray.resize(c.rooms);
        EXPECT_EQ(level.WrapLevelIndex(c.index), c.played) << c.index << " of " << c.rooms;
    }
    // The nine cases together log a single warning, so ordinary wrapping is silent.
    EXPECT_EQ(world.Logs().Warnings().size(), 1u);
}

TEST(LevelLifeCycle, ALevelPastTheCatalogueIsWonLikeAnyOtherAndCountsNoRetries) {
    constexpr int FarLevel = 99;
    GameWorld world;
    world.LaunchToLevel(FarLevel);
    EXPECT_EQ(CanvasGame::Ins()->levelText->Text(), "Level 100");
    // A level within the catalogue gets an entry of 0 when it opens; this one gets none.
    EXPECT_EQ(GamePref::Ins().RetryCountsDict.Count(), 0);
    world.PlayToWin();
    // Progress keeps the true index and goes on to 100, not to the index of the room that was
    // played in its place.
    EXPECT_EQ(GamePref::Ins().LevelIndex, FarLevel + 1);
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST(LevelLifeCycle, OnlyAFirstClearMovesThePlayerOn) {
    GameWorld world;
    world.LaunchToHome(4);
    GamePref& pref = GamePref::Ins();
    // A marker: the replay must leave the 7 alone, and the first clear must reset it to 0.
    pref.CheckPointEndData.CoinSpend = 7;

    world.OpenLevel(1);
    EXPECT_TRUE(Level().IsReplay());
    Level().WinLevel();
    EXPECT_EQ(pref.LevelIndex, 4);
    EXPECT_EQ(pref.CheckpointIndex, -1);
    EXPECT_EQ(pref.CheckPointEndData.CoinSpend, 7);
    EXPECT_FALSE(pref.IsLTSticking);

    world.OpenLevel(4);
    // The replay's win must not carry over into the level opened after it.
    EXPECT_FALSE(Level().IsWin());
    EXPECT_EQ(CanvasGame::Ins()->levelText->Text(), "Level 5");
    Level().WinLevel();
    EXPECT_EQ(pref.LevelIndex, 5);
    EXPECT_EQ(pref.CheckpointIndex, 4);
    EXPECT_EQ(pref.CheckPointEndData.CoinSpend, 0);
    EXPECT_TRUE(pref.IsLTSticking);
}

TEST(LevelLifeCycle, EveryPlayOfALevelOpensWithTheWholeRoomOnTheScreen) {
    struct Case {
        int width, height;
        // Expected zoom is the screen's shape against 9:16: 1080 / 2400 = 0.45, and 0.45 / 0.5625
        // = 0.8. At a height of 2880 that would be 0.667, so the lower limit of 0.75 applies.
        // Wider screens stay at 1.
        float zoom;
    };
    // Narrower than 9:16 the resting view is zoomed out, down to the smallest zoom that the board may rest at.
    for (const Case c : {Case{1080, 2400, 0.8f}, Case{1080, 2880, 0.75f}, Case{1080, 1920, 1}, Case{1536, 2048, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        GameWorld world(c.width, c.height);
        const auto expectRestingView = [&](const char* play) {
            const Transform& board = *Level().Holder();
            EXPECT_THAT(board.Position(), IsAt(0, 0)) << play;
            EXPECT_NEAR(board.LocalScale().x, c.zoom, 1e-4f) << play;
        };
        // Leaves the board shifted and enlarged, so that a play which did not reset it would fail
        // the next check.
        const auto moveBoard = [] {
            Level().Holder()->SetPosition({2, -1, 0});
            Level().Holder()->SetLocalScale(Vector3::Uniform(2));
        };

        world.LaunchToLevel();
        expectRestingView("a first play");
        moveBoard();
        // With the player's index raised to 2, opening level 0 counts as a replay.
        GamePref::Ins().LevelIndex = 2;
        world.OpenLevel(0);
        expectRestingView("a replay");
        moveBoard();
        GamePref::Ins().UnlockPremium(0);
        world.OpenLevel(0, true);
        ASSERT_TRUE(Level().IsUpgrade());
        expectRestingView("a premium upgrade");
    }
}

TEST(LevelLifeCycle, TheFreeTicketComesOnceBeforeThePremiumOfferOfItsOwnLevel) {
    struct Case {
        int levelIndex, selectedIndex;
        bool isStillToGive, isGiven;
    };
    // The ticket needs a player at level 2, who wins that same level, with the flag still set. The
    // other rows break one condition at a time: the flag is spent, level 1 is replayed, or the
    // player's own level is 1.
    for (const Case c :
         {Case{2, 2, true, true}, Case{2, 2, false, false}, Case{2, 1, true, false}, Case{1, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.levelIndex << c.selectedIndex << c.isStillToGive);
        GameWorld world;
        world.LaunchToHome(c.levelIndex, [&](GamePref& pref) { pref.IsFreeTicket = c.isStillToGive; });
        world.OpenLevel(c.selectedIndex);
        Level().WinLevel();
        ASSERT_EQ(UIManager::Ins()->IsOpen<PopupTicket>(), c.isGiven);
        EXPECT_EQ(UIManager::Ins()->IsOpen<PopupPremium>(), !c.isGiven);
        // Giving the ticket clears the flag; a win that gives none leaves it as it was.
        EXPECT_EQ(GamePref::Ins().IsFreeTicket, c.isStillToGive && !c.isGiven);
        // The premium offer waits behind the ticket and comes up after that popup is closed.
        if (c.isGiven) world.StepUntilPopup<PopupTicket>().Close();
        world.StepUntilPopup<PopupPremium>();
    }
}

TEST(LevelLifeCycle, ALossIsCountedAndItsRestartIsARetryOnANewClock) {
    GameWorld world;
    world.LaunchToLevel(1);
    EXPECT_EQ(RetriesOf(1), 0);
    Level().CheckLoseLevel();
    world.StepUntilPopup<PopupRevive>();
    UIManager::Ins()->CloseAll();
    Level().LoseLevel();
    world.StepUntilPopup<PopupLose>();
    EXPECT_EQ(GamePref::Ins().CheckPointEndData.Lose, 1);

    UIManager::Ins()->CloseAll();
    Level().RestartLevel();
    // The restart does not take hold at once, so the test waits for the retry count to reach 1.
    // The new clock is measured from there.
    ASSERT_TRUE(world.StepUntil([] { return RetriesOf(1) == 1; }));
    // Play time goes on while scaled time stands still. The readings fit rounding to the nearest
    // second with halves going to the even one: 2.5 reads 2 and 3.5 reads 4, where cutting off the
    // fraction would give 3.
    Time::SetTimeScale(0);
    world.StepBy(2.5);
    EXPECT_EQ(Level().PlayDuration(), 2);
    world.StepBy(1);
    EXPECT_EQ(Level().PlayDuration(), 4);

    Time::SetTimeScale(1);
    world.StepUntilPlayable();
    EXPECT_TRUE(world.Player().PlaceNext());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

}  // namespace
