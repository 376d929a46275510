/*
 * Drives the daily popup as a player would, with clicks on its two tabs, and compares the rows,
 * badges and counters with the stored records. A test launches the game at a set time, with its
 * records prepared during the launch, opens the popup from home and then claims or moves the
 * clock. Claims go through the managers into DailyRewardPref, DailyQuestPref and GamePref; the
 * tabs and the home badge follow from there. Changes that the popup makes by itself, such as a
 * countdown that ends, need steps after the clock is moved.
 */
#include <gmock/gmock.h>

#include "home/CanvasHome.h"
#include "home/currency/CoinDisplay.h"
#include "home/currency/TicketDisplay.h"
#include "home/features/daily_login/PopupDailyLogin.h"
#include "home/features/daily_quest/DailyQuestConf.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/daily_quest/DailyQuestTab.h"
#include "home/features/daily_quest/QuestUI.h"
#include "home/features/daily_quest/XPBar.h"
#include "home/features/daily_quest/XPRewardUI.h"
#include "home/features/daily_reward/AdReward.h"
#include "home/features/daily_reward/DailyRewardConf.h"
#include "home/features/daily_reward/DailyRewardPref.h"
#include "home/features/daily_reward/DailyRewardTab.h"
#include "home/features/daily_reward/FreeReward.h"
#include "home/features/daily_reward/PopupDaily.h"
#include "home/features/lucky_spin/PopupSpin.h"
#include "home/rewards/Noti.h"
#include "home/tabs/TabGroup.h"
#include "tests/support/CurrencyEvents.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/UILayout.h"

using namespace HomeFeatures;
using DailyQuest::DailyQuestPref;
using DailyQuest::QuestType;
using DailyQuest::QuestUI;
using DailyReward::AdReward;
using DailyReward::DailyRewardPref;
using DailyReward::FreeReward;
using DailyReward::PopupDaily;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const DateTime Morning(2026, 3, 3, 10, 0);

// "hidden", or the count a badge shows.
std::string Shown(const Noti& noti) { return noti.Object().ActiveSelf() ? noti.countText->Text() : "hidden"; }

// Holds one game per test, with short ways to the popup, its tabs and rows, so that the tests read
// as a list of taps and results.
class PopupDailyTest : public testing::Test {
protected:
    void LaunchAt(DateTime now, const GameWorld::Preparation& prepare = {}) {
        world.SetDeviceClock(now);
        world.LaunchToHome(1, prepare);
        // The counter starts only after home is reached, so events raised while launching are not
        // counted.
        raised.emplace();
    }

    PopupDaily& OpenDaily() {
        world.Pointer().ClickButton("ButtonDaily");
        return world.StepUntilPopup<PopupDaily>();
    }
    void ShowQuests() {
        world.Pointer().ClickButton("TabDailyQuestButton");
        // A step lets the tab that was just chosen take effect before its rows are read or
        // clicked.
        world.Step();
    }
    void CloseDaily() {
        world.Pointer().ClickButton("ButtonClose", &Popup().Object());
        // The popup stays open while its closing animation runs, so a click alone would not be
        // enough before the popup is opened again.
        world.StepUntil([] { return !UIManager::Ins()->IsOpen<PopupDaily>(); });
    }

    // Goes through Open, so it is meant for use while the popup already lies on the screen, after
    // OpenDaily.
    static PopupDaily& Popup() { return *UIManager::Ins()->Open<PopupDaily>(); }
    static FreeReward& Free() { return *Popup().dailyRewardTab->freeReward; }
    // The checked access throws on a rung that does not exist, which fails the test and does not
    // read past the list.
    static AdReward& Rung(int index) { return *Popup().dailyRewardTab->adRewards.at(index); }
    static QuestUI& Row(QuestType type) {
        for (QuestUI* row : Popup().dailyQuestTab->quests) {
            if (row->questType == type) return *row;
        }
        // A missing row ends the test with an exception, since there is nothing a reference could
        // be returned to.
        throw std::runtime_error("no row");
    }
    static std::string HomeBadge() { return Shown(*CanvasHome::Ins()->buttonDaily->noti); }
    static std::string RewardBadge() { return Shown(*Popup().dailyRewardTab->noti); }

    // Declared before the world, so the zone holds from before the world is built until after it
    // is gone. The stored week end carries its offset, +09:00.
    const ScopedTimeZone zone{"Asia/Tokyo"};
    GameWorld world;
    // Empty until LaunchAt fills it, so it may be read only after a launch.
    std::optional<CurrencyEvents> raised;
};

}  // namespace

// Fixes the exact text of both records after a first run, in which nothing was claimed.
TEST_F(PopupDailyTest, AFirstRunStoresBothRecordsByteForByte) {
    LaunchAt(Morning);
    world.Quit();
    world.Restart();
    std::string fresh = R"({"Current":0,"IsRewardClaimed":false})";
    // The week ends seven dates after 3 March, at local midnight. The quests are stored as two
    // lists of the same length, in which a key and its value share a position; the first quest is
    // already at 1 because the launch counts as a login.
    EXPECT_EQ(Prefs::GetString(DailyQuestPref::FullName),
              R"({"CurrentXP":0,"ClaimedRewardIndex":-1,"EndTime":{"timeString":"2026-03-10T00:00:00.0000000+09:00"},)"
              R"("QuestDataDict":{"keys":[0,1,2,3,5,6],"values":[{"Current":1,"IsRewardClaimed":false},)" +
                  fresh + "," + fresh + "," + fresh + "," + fresh + "," + fresh + "]}}");
    EXPECT_EQ(Prefs::GetString(DailyRewardPref::FullName),
              R"({"FreeClaimedCount":0,"nextFreeTime":"01/01/0001 00:00:00","nextAdTime":"01/01/0001 00:00:00",)"
              R"("AdRewardIndex":0})");
}

// The badges count down with the claims. Home starts at 3; the free reward and the login quest are
// taken, and the advert rung is left, so it ends at 1.
TEST_F(PopupDailyTest, TapsClaimTheFreeRewardAndAQuestWithTheCoinEventAndTheHomeBadgeFollowsOnClose) {
    LaunchAt(Morning);
    EXPECT_EQ(HomeBadge(), "3") << "the free reward, the first rung and today's login";
    OpenDaily();
    EXPECT_EQ(RewardBadge(), "2");
    EXPECT_EQ(Free().CurrentState(), FreeReward::State::Claimable);
    EXPECT_EQ(Rung(0).CurrentState(), AdReward::State::Claimable);
    EXPECT_EQ(Rung(1).CurrentState(), AdReward::State::Lock);

    world.Pointer().ClickButton("ButtonClaimFree");
    // The free reward pays 25 coins and the login quest 20 more, which makes the 45 checked below.
    EXPECT_EQ(GamePref::Ins().CoinCount, 25);
    EXPECT_EQ(raised->coins, 1);
    EXPECT_EQ(RewardBadge(), "1");

    ShowQuests();
    // The search is limited to the login row, so that no other row's claim button can be hit.
    world.Pointer().ClickButton("ButtonClaim", &Row(QuestType::Login).Object());
    EXPECT_EQ(GamePref::Ins().CoinCount, 45);
    EXPECT_EQ(raised->coins, 2);
    EXPECT_EQ(DailyQuestPref::Ins().CurrentXP, 10);
    EXPECT_EQ(Row(QuestType::Login).State(), DailyQuest::QuestState::Claimed);
    EXPECT_EQ(raised->hints, 0);

    // The completion action runs as the close begins, and the popup stays until its animation has ended.
    world.Pointer().ClickButton("ButtonClose", &Popup().Object());
    EXPECT_EQ(HomeBadge(), "1");
    world.Step();
    EXPECT_TRUE(UIManager::Ins()->IsOpen<PopupDaily>());
    world.StepSeconds(1);
    EXPECT_FALSE(UIManager::Ins()->IsOpen<PopupDaily>());
}

// The stored ready time has whole seconds, so less than a full hour is left right after the claim
// and the text starts at 59:59, not at 60:00.
TEST_F(PopupDailyTest, AFreeClaimCountsDownFromJustUnderAnHourAndTheClaimReturnsByItself) {
    LaunchAt(Morning.AddSeconds(0.5));
    OpenDaily();
    const DateTime claimedAt = DeviceClock::Now();
    world.Pointer().ClickButton("ButtonClaimFree");
    world.Step(2);
    EXPECT_EQ(Free().CurrentState(), FreeReward::State::Countdown);
    EXPECT_EQ(Free().countdownText->Text(), "59:59");
    EXPECT_EQ(RewardBadge(), "1");

    // No click follows the clock change. The steps after it give the row time to notice by itself
    // that the wait is over.
    world.SetDeviceClock(claimedAt.AddHours(1).AddSeconds(1));
    world.StepSeconds(1.1);
    EXPECT_EQ(Free().CurrentState(), FreeReward::State::Claimable);
    EXPECT_TRUE(Free().claimObj->ActiveSelf());
}

// With five claims made, the free reward no longer counts for the badge but can still be taken.
// The sixth claim leads to Claimed and not to another Countdown, since nothing is left to wait
// for.
TEST_F(PopupDailyTest, TheSixthFreeClaimIsOfferedWithoutABadgeAndThenTheDayIsDone) {
    LaunchAt(Morning, [](GamePref&) { DailyRewardPref::Ins().FreeClaimedCount = 5; });
    OpenDaily();
    EXPECT_EQ(Free().CurrentState(), FreeReward::State::Claimable);
    EXPECT_EQ(RewardBadge(), "1") << "only the advert rung";
    world.Pointer().ClickButton("ButtonClaimFree");
    EXPECT_EQ(Free().CurrentState(), FreeReward::State::Claimed);
    EXPECT_TRUE(Free().claimedObj->ActiveSelf());
    EXPECT_FALSE(Free().countdownObj->ActiveSelf());
}

// The player pays a ticket for each of the three rungs: 3 tickets are gone, and 50 + 80 coins and
// a silent hint have been paid.
TEST_F(PopupDailyTest, ALadderOfThreePaidWithTicketsEndsAllClaimed) {
    LaunchAt(Morning, [](GamePref& pref) {
        pref.TicketCount = 3;
        // The ladder is replaced during the launch, before the popup exists, so the popup builds
        // its rungs from this list.
        DailyReward::DailyRewardConf::Ins().AdRewardConfigs = {
            {RewardType::Coin, 50}, {RewardType::Booster1, 1}, {RewardType::Coin, 80}};
    });
    OpenDaily();
    // Stops the test here if the count is wrong, before the loop asks for rungs that are not
    // there.
    ASSERT_EQ(Popup().dailyRewardTab->adRewards.size(), 3u);
    for (int rung = 0; rung < 3; ++rung) {
        SCOPED_TRACE(rung);
        EXPECT_EQ(Rung(rung).CurrentState(), AdReward::State::Claimable);
        world.Pointer().ClickButton("ButtonClaimAd" + std::to_string(rung));
        EXPECT_EQ(DailyRewardPref::Ins().AdRewardIndex, rung + 1);
        // The last rung has no successor to check.
        if (rung < 2) {
            EXPECT_EQ(Rung(rung + 1).CurrentState(), AdReward::State::Countdown);
        }
        // The wait is 300 seconds; the steps that follow carry the game past it and let the next
        // rung refresh.
        world.SetDeviceClock(DeviceClock::Now().AddSeconds(300));
        world.StepSeconds(1.1);
    }
    for (int rung = 0; rung < 3; ++rung) EXPECT_EQ(Rung(rung).CurrentState(), AdReward::State::Claimed);
    EXPECT_EQ(GamePref::Ins().TicketCount, 0);
    EXPECT_EQ(GamePref::Ins().CoinCount, 130);
    EXPECT_EQ(raised->hints, 0);
    EXPECT_EQ(RewardBadge(), "1") << "the free reward alone";
}

// A claim shortly before 23:30 is ready again shortly before 00:30. The clock jumps to midnight in
// between, so the count must be 0 while the countdown goes on.
TEST_F(PopupDailyTest, MidnightRestartsTheCountWhileTheFreeCountdownRunsOn) {
    LaunchAt(DateTime(2026, 3, 3, 23, 29, 30));
    OpenDaily();
    const DateTime claimedAt = DeviceClock::Now();
    world.Pointer().ClickButton("ButtonClaimFree");
    world.SetDeviceClock(DateTime(2026, 3, 4, 0, 0));
    world.StepSeconds(1.1);
    EXPECT_EQ(DailyRewardPref::Ins().FreeClaimedCount, 0);
    EXPECT_EQ(Free().CurrentState(), FreeReward::State::Countdown);
    // Half an hour into the new day, the old countdown ends at its own time.
    world.SetDeviceClock(claimedAt.AddHours(1).AddSeconds(1));
    world.StepSeconds(1.1);
    EXPECT_EQ(Free().CurrentState(), FreeReward::State::Claimable);
}

// The popup remembers the tab over a close. Both contents are checked, since exactly one of the
// two may be visible.
TEST_F(PopupDailyTest, ThePopupReopensOnTheTabShownLast) {
    LaunchAt(Morning);
    OpenDaily();
    // This reference is used again after the popup was closed and reopened, so the test relies on
    // the same popup object coming back.
    const TabSystem::TabGroup& tabs = *Popup().tabGroup;
    EXPECT_EQ(tabs.SelectedIndex(), 0);
    EXPECT_FALSE(tabs.contents[1]->ActiveSelf());
    ShowQuests();
    CloseDaily();
    OpenDaily();
    EXPECT_EQ(tabs.SelectedIndex(), 1);
    EXPECT_TRUE(tabs.contents[1]->ActiveSelf());
    EXPECT_FALSE(tabs.contents[0]->ActiveSelf());
}

// The rows fall into three groups: complete and unclaimed (the advert and the sticker quest),
// unfinished (level, booster and spin), then claimed (login).
TEST_F(PopupDailyTest, QuestRowsShowCompleteOnesFirstAndClaimedOnesLast) {
    LaunchAt(Morning, [](GamePref&) {
        auto& quests = DailyQuestPref::Ins().QuestDataDict;
        quests[QuestType::Login] = {1, true};              // A
        quests[QuestType::RewardedAd] = {2, false};        // B
        quests[QuestType::CompleteLevel] = {1, false};     // C
        quests[QuestType::CompleteSticker] = {60, false};  // D
    });
    OpenDaily();
    ShowQuests();
    std::vector<std::string> order;
    // The order on screen is the order of the children under the shared parent, so that is what is
    // read.
    for (const Transform* row : Row(QuestType::Login).GetTransform().Parent()->Children()) {
        order.push_back(row->Object().Name());
    }
    EXPECT_THAT(order, ElementsAre("QuestRewardedAd", "QuestCompleteSticker", "QuestCompleteLevel", "QuestBooster",
                                   "QuestSpin", "QuestLogin"));
    EXPECT_THAT(world.Logs().Warnings(), IsEmpty()) << "every row has its quest";
    EXPECT_TRUE(Row(QuestType::Login).claimedObj->ActiveSelf());
    EXPECT_TRUE(Row(QuestType::RewardedAd).claimObj->ActiveSelf());
    EXPECT_FALSE(Row(QuestType::CompleteLevel).claimObj->ActiveSelf());
}

// The popup is opened once before the quest is removed, so its rows already exist and the second
// opening has to cope with one that lost its quest.
TEST_F(PopupDailyTest, ARowWhoseQuestLeftTheConfigurationStaysHiddenAndLeavesTheRecordAlone) {
    LaunchAt(Morning);
    OpenDaily();
    CloseDaily();
    DailyQuest::DailyQuestConf::Ins().QuestConfigDict.Remove(QuestType::Spin);
    DailyQuestPref::Ins().QuestDataDict.Remove(QuestType::Spin);
    OpenDaily();
    ShowQuests();
    EXPECT_FALSE(Row(QuestType::Spin).Object().ActiveSelf());
    // Looking up the missing quest must not create an entry, or the next save would write it back.
    EXPECT_FALSE(DailyQuestPref::Ins().QuestDataDict.ContainsKey(QuestType::Spin));
    // Only the login quest is complete, so its row has to be the first child. A row without a
    // quest must not be taken for a complete one and move ahead of it.
    EXPECT_EQ(Row(QuestType::Login).GetTransform().Parent()->Children().front(), &Row(QuestType::Login).GetTransform())
        << "the hidden row is not sorted as complete";
    EXPECT_THAT(world.Logs().Warnings(), Contains("[Daily Quest] QuestConfigDict not contain key Spin"));
}

// The login quest adds 10 XP, 245 + 10 = 255, which passes the second milestone at 250.
TEST_F(PopupDailyTest, TheXPBarGrantsTheTierWhenItsFillArrivesAndNeverMovesDownUntilShownAgain) {
    LaunchAt(Morning, [](GamePref&) {
        DailyQuestPref::Ins().CurrentXP = 245;
        // Index 0 means that the first tier is already claimed, so the next one to be granted is
        // index 1.
        DailyQuestPref::Ins().ClaimedRewardIndex = 0;
    });
    OpenDaily();
    ShowQuests();
    // The hints are compared with this starting value, so the test does not depend on how many a
    // player begins with.
    const int hints = GamePref::Ins().HintCount;
    world.Pointer().ClickButton("ButtonClaim", &Row(QuestType::Login).Object());
    EXPECT_EQ(DailyQuestPref::Ins().CurrentXP, 255);
    world.StepSeconds(0.5);
    EXPECT_EQ(DailyQuestPref::Ins().ClaimedRewardIndex, 0) << "not before the fill arrives";
    // Together with the half second before, 1.1 seconds have passed, which is enough for the fill
    // to arrive and the tier to be granted.
    world.StepSeconds(0.6);
    EXPECT_EQ(DailyQuestPref::Ins().ClaimedRewardIndex, 1);
    EXPECT_EQ(GamePref::Ins().HintCount, hints + 2);
    EXPECT_EQ(Popup().dailyQuestTab->xpBar->CurrentXP(), 255);
    EXPECT_EQ(Popup().dailyQuestTab->xpBar->currentXPText->Text(), "255");

    // Taking the XP back to 0 imitates a new week while the popup is open. The bar keeps 255
    // through an update and takes the lower value only when it is shown again.
    DailyQuestPref::Ins().CurrentXP = 0;
    Popup().dailyQuestTab->UpdateUI();
    EXPECT_EQ(Popup().dailyQuestTab->xpBar->CurrentXP(), 255);
    CloseDaily();
    OpenDaily();
    EXPECT_EQ(Popup().dailyQuestTab->xpBar->CurrentXP(), 0);
}

// The reward show borrows the screen from the popup. When it is done the popup must still be open,
// receive clicks and have a button that can be pressed.
TEST_F(PopupDailyTest, TheRewardShowSetsThePopupAsideWithoutClosingItAndGivesItsInputBack) {
    LaunchAt(Morning);
    PopupDaily& popup = OpenDaily();
    world.StepSeconds(1);
    bool isDone = false;
    popup.CollectRewardAnimation(RewardConfig{RewardType::Coin, 10}, [&] { isDone = true; });
    // The callback writes to a local variable, so the test has to wait for it here and not leave
    // while the show is running.
    world.StepUntil([&] { return isDone; });
    world.StepSeconds(1);
    EXPECT_TRUE(UIManager::Ins()->IsOpen<PopupDaily>());
    EXPECT_TRUE(popup.canvasGroup->BlocksRaycasts());
    EXPECT_TRUE(PopupPlayer::CanPress(popup, "ButtonClaimFree"));
}

// Four tiers make a quarter each, however many XP they need. For 175 XP that is one full quarter
// plus 75 of the 150 XP to the next milestone: 0.25 + 0.5 * 0.25 = 0.375.
TEST_F(PopupDailyTest, TheXPBarGivesEachTierAnEqualShareAndMapsItOntoItsMarkers) {
    LaunchAt(Morning);
    OpenDaily();
    const DailyQuest::XPBar& bar = *Popup().dailyQuestTab->xpBar;
    struct Case {
        int xp;
        float progress;
        int tierInProgress;
    };
    // The shipped track: 100, 250, 450 and 700.
    for (const Case& c :
         {Case{0, 0, 100}, Case{50, 0.125f, 100}, Case{175, 0.375f, 250}, Case{450, 0.75f, 700}, Case{700, 1, 100}}) {
        // A milestone that has just been reached belongs to the next tier, so 450 gives 700. At
        // the end of the track, 700, the first tier is returned again.
        EXPECT_FLOAT_EQ(bar.GetProgress(c.xp), c.progress) << c.xp;
        EXPECT_EQ(bar.GetConfig(c.xp).XPMilestone, c.tierInProgress) << c.xp;
    }
    // A marker moved nearer the start shortens the first segment and lengthens the second.
    bar.rewards[0]->GetRectTransform().SetAnchoredPosition({100, 0});
    const float width = bar.progressWidth;
    // Progress 0.125 is half of the first quarter, so the fill ends halfway to the marker at 100,
    // which is 50.
    EXPECT_FLOAT_EQ(bar.GetFillAmount(0.125f), 50 / width);
    // The second marker still stands at half the width, so 0.375 falls in the middle between 100
    // and width / 2.
    EXPECT_FLOAT_EQ(bar.GetFillAmount(0.375f), (100 + (width / 2 - 100) / 2) / width);
    EXPECT_FLOAT_EQ(bar.GetFillAmount(1), 1);
}

// Each popup covers the home counters, so it needs a wallet of its own in the same place, which
// counts up to the real total and is not hidden by the popup's box.
TEST_F(PopupDailyTest, ClaimsCountUpInTheWalletOfThePopupThatLiesOverTheHomeCounters) {
    // Far enough for the lucky spin.
    LaunchAt(Morning, [](GamePref& pref) { pref.LevelIndex = pref.SelectedIndex = 2; });
    // Returns null when a screen has no coin counter; the loop checks for that before it uses the
    // wallet.
    const auto counterOf = [](const Component& screen) {
        return screen.Object().GetComponentInChildren<CoinDisplay>();
    };
    const CoinDisplay& home = *counterOf(*CanvasHome::Ins());
    // The claim opens a popup, takes its reward and returns the popup still open. The leading
    // colons name the class outside the fixture, because Popup alone would be the helper method.
    struct Case {
        const char* name;
        std::function<const ::Popup&()> claim;
    };
    // The return types are written out because a lambda would otherwise return the popup by value
    // and not by reference.
    const Case cases[] = {
        {"the daily popup",
         [&]() -> const ::Popup& {
             OpenDaily();
             world.Pointer().ClickButton("ButtonClaimFree");
             return Popup();
         }},
        {"the lucky spin",
         [&]() -> const ::Popup& {
             world.Pointer().ClickButton("ButtonSpin");
             const auto& spin = world.StepUntilPopup<LuckySpin::PopupSpin>();
             PopupPlayer::Press(world, spin, "ButtonSpinFree");
             // Long enough for the two-second turn and the reward show after it, so the coins have
             // reached the counter.
             world.StepSeconds(6);
             return spin;
         }},
        {"the login calendar",
         [&]() -> const ::Popup& {
             world.Pointer().ClickButton("ButtonDailyLogin");
             const auto& login = world.StepUntilPopup<DailyLogin::PopupDailyLogin>();
             PopupPlayer::Press(world, login, "ButtonClaim");
             return login;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ::Popup& popup = c.claim();
        // The counter runs up to its new value over time; reading it at once could catch a number
        // on the way.
        world.StepSeconds(1.5);
        CoinDisplay* wallet = counterOf(popup);
        ASSERT_NE(wallet, nullptr) << "the popup's backdrop dims the home counter";
        // Both counters must fill the same rectangle on screen, so the number does not seem to
        // jump when the popup opens.
        EXPECT_EQ(UILayout::OnScreen(wallet->GetRectTransform()), UILayout::OnScreen(home.GetRectTransform()));
        EXPECT_EQ(wallet->Display().Amount().amountText->Text(), std::to_string(GamePref::Ins().CoinCount));
        const auto* tickets = popup.Object().GetComponentInChildren<TicketDisplay>();
        ASSERT_NE(tickets, nullptr);
        for (const Transform* part : popup.GetTransform().Children()) {
            // Only the popup's box is compared; its other children, such as a backdrop over the
            // whole screen, may overlap the counters.
            if (part->Object().Name() != "Box") continue;
            for (const Image* image : part->Object().GetComponentsInChildren<Image>()) {
                // Images that are switched off cover nothing.
                if (!image->Object().ActiveInHierarchy()) continue;
                for (const Component* counter : std::initializer_list<const Component*>{wallet, tickets}) {
                    EXPECT_TRUE(UILayout::AreApart(image->GetRectTransform(), counter->GetRectTransform()))
                        << image->Object().Name() << " covers " << counter->Object().Name();
                }
            }
        }
        // Clears the screen, so the next case finds its home button free to click.
        UIManager::Ins()->CloseAll();
    }
}
