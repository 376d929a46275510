/*
 * Checks the home screen: what it shows of the saved state, how its play button leads into a level
 * or back again, and how it presents rewards. Tests launch a game to the home screen, change the
 * preferences, the configuration or the content source, and then press the button or call Init,
 * which reads the state anew. Level indexes count from zero while the texts on screen count from
 * one. The time checks compare game time with the lengths of the iris transition, within a few
 * frames.
 */
#include "home/CanvasHome.h"

#include <gmock/gmock.h>

#include "core/EventManager.h"
#include "home/popups/PopupDownloadLevel.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "play/screen/Progress.h"
#include "shell/GameConf.h"
#include "shell/connectivity/PopupNoInternet.h"
#include "shell/content/Assets.h"
#include "shell/transitions/IrisAnimation.h"
#include "shell/transitions/LoadSceneManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LevelDownloads.h"
#include "tests/support/ShownCounters.h"
#include "tests/support/UILayout.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CanvasHomeTest : public testing::Test {
protected:
    static CanvasHome& Home() { return *CanvasHome::Ins(); }
    // The cast to a reference throws if some other transition is in use, so a wrong one cannot go
    // unnoticed.
    static IrisAnimation& Iris() { return dynamic_cast<IrisAnimation&>(*LoadSceneManager::Ins()->Transition()); }

    // The level is marked as downloaded while the preferences are being prepared, so that a press
    // on play need not wait for a download.
    void LaunchReadyToPlay(int levelIndex) {
        world.LaunchToHome(levelIndex, [=](GamePref&) { MarkDownloaded(levelIndex, levelIndex); });
    }

    // Room states are stored under the room's Id, so the level index is translated through the
    // configuration first. It must lie within the catalogue, as the lookup is dereferenced
    // unchecked.
    static void SaveRoom(int levelIndex, RoomState state) {
        const int roomId = GameConf::Ins().FindLevelConfig(levelIndex)->Id;
        GamePref::Ins().RoomStateDict[roomId] = std::make_shared<RoomState>(std::move(state));
    }

    // "hidden" when there is no bar.
    static std::string ShownProgress() {
        return Home().progress->Object().ActiveSelf() ? Home().progress->progressText->Text() : "hidden";
    }

    // The result of the wait is dropped on purpose to be simple: if the condition is never met,
    // the time grows long and the caller's comparison fails.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Time();
        world.StepUntil(condition);
        return Time::Time() - start;
    }

    // Being playable is not enough: the room in play must be the one that the content system gives
    // for this index.
    void ExpectToBePlaying(int levelIndex) {
        world.StepUntilPlayable();
        EXPECT_EQ(LevelManager::Ins()->CurrentRoomData(),
                  world.Await(Content::Load<RoomData>(RoomReference(levelIndex))));
    }

    // Conditions are looked at once a frame, so a measured time can be off by a frame or so at
    // either end.
    static constexpr double FrameSlack = 2.5 * TestWorld::DefaultDelta;
    GameWorld world;
};

}  // namespace

TEST_F(CanvasHomeTest, AReturningPlayerIsUncoveredAtHomeWithTheSavedLevelAndWallet) {
    world.Launch([](GamePref& pref) {
        pref.LevelIndex = 3;
        pref.CoinCount = 140;
        pref.TicketCount = 2;
    });
    // The first launch puts the values into the preferences; the second has to read them back from
    // storage.
    world.Relaunch();
    ASSERT_TRUE(world.StepUntil([] { return CanvasHome::Ins() && Home().IsActive(); }));

    // Counted from the moment the home screen becomes active until the iris is gone, which must
    // take one opening and no longer.
    EXPECT_NEAR(SecondsUntil([] { return !Iris().Object().ActiveSelf(); }), Iris().openLength, FrameSlack);
    EXPECT_FALSE(CanvasGame::Ins()->IsActive());
    EXPECT_EQ(Home().levelText->Text(), "Level 4");
    EXPECT_EQ(ShownOn<CoinDisplay>(Home()), "140");
    EXPECT_EQ(ShownOn<TicketDisplay>(Home()), "2");
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(CanvasHomeTest, PlayCoversAtDoubleSpeedAndStartsTheNextLevelOnceWhateverWasSelectedBefore) {
    LaunchReadyToPlay(2);
    // A stale selection, to show that play goes by the progress, index 2, and not by what was
    // selected last.
    GamePref::Ins().SelectedIndex = 0;
    const double start = Time::Time();
    world.Pointer().ClickButton("ButtonPlay");
    // The second press arrives while the screen is being covered and must not start the level
    // again.
    world.Pointer().ClickButton("ButtonPlay");
    world.StepUntil([] { return !Home().IsActive(); });
    // The clock started before the two clicks, which take frames of their own, hence twice the
    // slack.
    EXPECT_NEAR(Time::Time() - start, Iris().closeLength / 2, 2 * FrameSlack);
    ExpectToBePlaying(2);
    // A level started twice could show up here as a retry.
    EXPECT_EQ(GamePref::Ins().RetryCountsDict.GetValueOrDefault(2), 0);

    // The hidden screen lies above the level and must let every press through.
    world.Pointer().ClickButton("ButtonPlay");
    EXPECT_FALSE(Iris().Object().ActiveSelf());
    EXPECT_TRUE(world.Player().PlaceNext());
}

TEST_F(CanvasHomeTest, WithoutANetworkPlayIsHeldOnlyWhileTheCheckIsOn) {
    LaunchReadyToPlay(1);
    Reachability::SetReachable(false);
    GamePref::Ins().CachedCheckInternetConf->CheckOnPlay = true;
    world.Pointer().ClickButton("ButtonPlay");
    world.Pointer().Click(world.StepUntilPopup<PopupNoInternet>().okButton->Object());
    world.StepSeconds(1);
    // Closing the notice must not let the held press through: a second later the player is still
    // at home.
    ASSERT_TRUE(Home().IsActive());

    // The network is still away. The level is on the device, so with the check off it can be
    // played.
    GamePref::Ins().CachedCheckInternetConf->CheckOnPlay = false;
    world.Pointer().ClickButton("ButtonPlay");
    ExpectToBePlaying(1);
}

TEST_F(CanvasHomeTest, PlayOnALevelThatCannotLoadShowsTheDownloadFailureAndASecondPressTriesAgain) {
    LaunchReadyToPlay(2);
    // Points the content source at a folder that does not exist, so the load fails although the
    // level is marked as downloaded.
    Settings::Set("content.remote", "no_such_folder");
    world.Pointer().ClickButton("ButtonPlay");
    // The failure comes after the home screen has been left. Waiting for that first keeps the next
    // wait from being met by the screen that was there before the press.
    ASSERT_TRUE(world.StepUntil([] { return !Home().IsActive(); }));
    world.StepUntilHome();
    auto& popup = world.StepUntilPopup<PopupDownloadLevel>();
    EXPECT_EQ(popup.txtDes->Text(), "1 more New Levels!");
    EXPECT_EQ(popup.txtDes2->Text(), "Please check your internet connection");
    EXPECT_TRUE(popup.btnOk->Object().ActiveSelf());
    for (const Button* button : {popup.btnClose, popup.btnDownload, popup.btnCollect}) {
        EXPECT_FALSE(button->Object().ActiveSelf()) << button->Object().Name();
    }
    // This line marks the end of a download, so a count of zero tells that the popup appeared
    // without one.
    EXPECT_EQ(world.Logs().Count("Download ALl Level"), 0);

    LeaveDownloadPopup(world, "ButtonOk");
    // Repaired within the same run: the failed attempt must not have left anything behind that
    // stops the second.
    Settings::Set("content.remote", "remote");
    world.Pointer().ClickButton("ButtonPlay");
    ExpectToBePlaying(2);
}

TEST_F(CanvasHomeTest, ShowsTheProgressOfARoomThatCanBeContinued) {
    world.LaunchToHome(2);
    // The rooms change places, so that a room's Id is not its level index.
    auto& order = GameConf::Ins().LevelConfigArray.LevelConfigs;
    std::swap(order[2], order[4]);
    EXPECT_EQ(ShownProgress(), "hidden");

    struct Case {
        int stage, stuck, total;
        const char* shown;
    };
    // 12 of 30 gives 40%. A room in its first stage with nothing stuck has no progress to continue
    // and hides the bar. A total of 0 must give 0% and not a division by zero.
    for (const Case& c : {Case{1, 12, 30, "40%"}, Case{0, 0, 30, "hidden"}, Case{1, 3, 0, "0%"}}) {
        SaveRoom(2, {false, c.stage, c.stuck, c.total, {}, {}});
        Home().Init();
        EXPECT_EQ(ShownProgress(), c.shown);
    }
}

TEST_F(CanvasHomeTest, PastTheCatalogueTheLevelCountsOnAndBothTheLastRoomAndThePlayedOneAreOffered) {
    world.LaunchToHome();
    const int count = Assets::Ins()->LevelCount();
    GamePref::Ins().LevelIndex = count + 3;
    SaveRoom(count - 1, {false, 1, 15, 30, {}, {}});
    // Overwritten so that the right text below can come only from Init.
    Home().levelText->SetText("not the format");
    Home().Init();
    EXPECT_EQ(Home().levelText->Text(), "Level " + std::to_string(count + 4));
    // 15 of 30 in the last room of the catalogue, though the level index itself lies past the end.
    EXPECT_EQ(ShownProgress(), "50%");

    // The last room, then the room that comes round again (index 8) with the rest of its pack.
    for (const char* headline : {"1 more New Levels!", "2 more New Levels!"}) {
        OpenDownloadOffer(world);
        EXPECT_EQ(world.StepUntilPopup<PopupDownloadLevel>().txtDes->Text(), headline);
        DownloadOffer(world);
        LeaveDownloadPopup(world, "ButtonCollect");
    }
    // With the source cut off, the level can start only from what the two downloads brought.
    Settings::Set("content.remote", "no_such_folder");
    world.Pointer().ClickButton("ButtonPlay");
    ExpectToBePlaying(8);
}

TEST_F(CanvasHomeTest, ARewardShowRaisesTheChangeOfEachCurrencyInItAndThenCompletes) {
    world.LaunchToHome();
    std::vector<std::string> heard;
    const auto listen = [&](EventId id, std::string name) {
        // The name is captured by value because the handler outlives this call; the list is shared
        // by reference.
        EventManager::Ins().Register(id, [&heard, name](const std::any&) { heard.push_back(name); });
    };
    listen(EventId::ChangeCoinCount, "coin");
    listen(EventId::ChangeTicketCount, "ticket");
    listen(EventId::ChangeHintCount, "hint");

    // The booster raises none of the three events listened for, so the coin change is followed
    // directly by the end.
    Home().CollectRewardAnimation({{RewardType::Coin, 50}, {RewardType::Booster1, 1}}, [&] { heard.push_back("end"); });
    ASSERT_TRUE(world.StepUntil([&] { return heard.size() >= 2; }));
    // The form for a single reward, with an empty callback, which must be accepted and leave no
    // second "end" in the list.
    Home().CollectRewardAnimation(RewardConfig{RewardType::Ticket, 1}, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return heard.size() >= 3; }));
    EXPECT_THAT(heard, ElementsAre("coin", "end", "ticket"));
}

TEST(CanvasHomeLayout, TheRewardShowsPrizesAndTapHintStayClearOfTheLevelPlateOnEitherShape) {
    for (const int screenHeight : {1920, 2400}) {
        SCOPED_TRACE(screenHeight);
        GameWorld world(1080, screenHeight);
        world.LaunchToHome(3);
        CanvasHome& home = *CanvasHome::Ins();
        // The plate is the parent of the level text, so its whole area is compared and not just
        // the letters.
        const RectTransform& plate = *home.levelText->GetTransform().Parent()->AsRect();
        // A lucky-spin prize alone, and the three rewards of the fullest login day.
        const std::vector<std::vector<RewardConfig>> shows = {
            {{RewardType::Coin, 300}}, {{RewardType::Coin, 300}, {RewardType::Booster1, 2}, {RewardType::Ticket, 2}}};
        for (const auto& rewards : shows) {
            // The callback writes to this local, so each turn waits for the show to end before the
            // variable goes out of scope.
            bool isOver = false;
            home.CollectRewardAnimation(rewards, [&] { isOver = true; });
            world.StepSeconds(1);
            const RectTransform& show = home.RewardAnimator().GetRectTransform();
            std::vector<const Label*> shown;
            for (const Label* label : show.Object().GetComponentsInChildren<Label>()) {
                // Labels of prize slots that are not in use stay in the hierarchy but are
                // inactive, and must not count.
                if (label->Object().ActiveInHierarchy()) shown.push_back(label);
            }
            for (const Label* label : shown) {
                EXPECT_TRUE(UILayout::AreApart(label->GetRectTransform(), plate)) << '"' << label->Text() << '"';
                for (const Label* other : shown) {
                    // Comparing the addresses visits each pair once and leaves out a label paired
                    // with itself.
                    if (label >= other) continue;
                    EXPECT_TRUE(UILayout::AreApart(label->GetRectTransform(), other->GetRectTransform()))
                        << '"' << label->Text() << "\" and \"" << other->Text() << '"';
                }
            }
            // Stands for the player's tap: the show waits for it and then runs to its end, which
            // frees the animator for the next set.
            home.RewardAnimator().Trigger();
            ASSERT_TRUE(world.StepUntil([&] { return isOver; }));
        }
    }
}
