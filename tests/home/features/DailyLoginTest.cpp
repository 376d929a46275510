/*
 * Plays the daily login calendar through whole sessions of a simulated game: launch, popup,
 * claims, midnight and relaunch. The stored record keeps the current card in CollectIndex and the
 * shares taken today, 0 to 2, in TodayCollectState, while an open popup holds on to the card it
 * treats as today's. Tests prepare that record before the home screen appears, act through button
 * presses or direct popup calls, and then read balances, events, badge and logs. The clock is
 * moved by hand, and the day change runs in the frames stepped after it.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/EventManager.h"
#include "home/CanvasHome.h"
#include "home/currency/WatchAdButton.h"
#include "home/features/daily_login/ButtonDailyLogin.h"
#include "home/features/daily_login/DailyLoginConf.h"
#include "home/features/daily_login/DailyLoginManager.h"
#include "home/features/daily_login/DailyLoginPref.h"
#include "home/features/daily_login/Day.h"
#include "home/features/daily_login/PopupDailyLogin.h"
#include "home/features/lucky_spin/PopupSpin.h"
#include "home/rewards/FloatingReward.h"
#include "home/rewards/FloatingRewardManager.h"
#include "home/rewards/Noti.h"
#include "shell/Bootstrapper.h"
#include "tests/support/EventLines.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"

using namespace HomeFeatures::DailyLogin;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Nine o'clock leaves fifteen hours until midnight, which is why the countdown reads 14:59 and
// some seconds shortly after the launch.
const DateTime Morning(2031, 3, 10, 9, 0, 0);

class DailyLoginTest : public testing::Test {
protected:
    // At home on a level where the calendar is unlocked, on the morning of `Morning`, before the popup is offered.
    void LaunchUnlocked(const std::function<void(DailyLoginPref&)>& prepare = {}) {
        // Set before the launch, so the game already starts on that morning.
        world.SetDeviceClock(Morning);
        world.LaunchToHome(3, [&](GamePref& player) {
            player.CoinCount = player.TicketCount = 0;
            player.HintCount = 0;
            DailyLoginPref& pref = DailyLoginPref::Ins();
            // Marks today's offer as made, which keeps the popup from opening by itself. `prepare`
            // runs last and can undo this.
            pref.IsTodaySuggested = true;
            if (prepare) prepare(pref);
        });
    }

    PopupDailyLogin& OpenFromHome() {
        world.Pointer().ClickButton("ButtonDailyLogin", &CanvasHome::Ins()->Object());
        PopupDailyLogin& popup = world.StepUntilPopup<PopupDailyLogin>();
        world.StepSeconds(0.5);
        return popup;
    }

    // Called once the popup is open, so that events from the launch are not counted.
    void CountEvents() {
        for (EventId id : {EventId::ChangeCoinCount, EventId::ChangeTicketCount, EventId::ChangeHintCount}) {
            EventManager::Ins().Register(id, [this, id](const std::any&) { ++raised[id]; });
        }
    }

    // Past the next midnight, where the clock's day change runs.
    void NextDay() {
        const DateTime now = DeviceClock::Now();
        // Goes to nine o'clock on the following date whatever the hour is now: from 10 March 09:00
        // to 11 March 09:00.
        world.SetDeviceClock(now.Date().AddDays(1).AddHours(9));
        world.Step(2);
    }

    // Names come out in the order of this list, not of the layout, and that is the order the tests
    // compare.
    static std::vector<std::string> ShownButtons(const PopupDailyLogin& popup) {
        std::vector<std::string> shown;
        for (const SceneObject* go :
             {popup.claimGo, popup.claimX2Go, popup.oneMoreGo, &popup.countdownText->Object()}) {
            if (go->ActiveInHierarchy()) shown.push_back(go->Name());
        }
        return shown;
    }

    static std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        for (const FloatingReward* reward :
             FloatingRewardManager::Ins()->parent->Object().GetComponentsInChildren<FloatingReward>()) {
            texts.push_back(reward->amountText->Text());
        }
        return texts;
    }

    static DailyLoginPref& Pref() { return DailyLoginPref::Ins(); }

    GameWorld world;
    std::map<EventId, int> raised;
};

}  // namespace

TEST_F(DailyLoginTest, TheFreeShareThenOneMoreThenTheCountdownAndTheNextCardOnlyTomorrow) {
    LaunchUnlocked();
    // Replaces the first card's rewards by one known amount, so each share is worth 50 coins.
    DailyLoginConf::Ins().RewardSetConfigs[0].RewardConfigs = {{RewardType::Coin, 50}};
    PopupDailyLogin& popup = OpenFromHome();
    EXPECT_EQ(popup.TodayCollectIndex(), 0);
    EXPECT_GT(popup.days[0]->GetTransform().LocalScale().x, 1.0f);  // today's card pulses
    EXPECT_THAT(ShownButtons(popup), ElementsAre("ButtonClaim", "ButtonClaimX2"));

    PopupPlayer::Press(world, popup, "ButtonClaim");
    EXPECT_EQ(GamePref::Ins().CoinCount, 50);
    EXPECT_THAT(ShownButtons(popup), ElementsAre("ButtonOneMore"));

    GamePref::Ins().TicketCount = 1;
    // The ticket was stored without an event, so the button has to be told to look at the balance
    // again.
    popup.oneMoreGo->GetComponent<WatchAdButton>()->UpdateState();
    PopupPlayer::Press(world, popup, "ButtonOneMore");
    world.StepSeconds(0.2);
    EXPECT_EQ(GamePref::Ins().CoinCount, 100);
    EXPECT_EQ(GamePref::Ins().TicketCount, 0);
    EXPECT_THAT(ShownButtons(popup), ElementsAre("Countdown"));
    EXPECT_THAT(popup.countdownText->Text(), testing::MatchesRegex("Come back in 14:59:[0-9][0-9]"));
    // With both shares taken, the stored card has moved on to 1, while the popup still counts card
    // 0 as today's.
    EXPECT_EQ(popup.TodayCollectIndex(), 0);
    EXPECT_EQ(Pref().CollectIndex, 1);

    PopupPlayer::Press(world, popup, "ButtonClose");
    PopupPlayer::StepUntilClosed(world, popup);
    EXPECT_FALSE(CanvasHome::Ins()->buttonDailyLogin->noti->Object().ActiveSelf());
    NextDay();
    EXPECT_TRUE(CanvasHome::Ins()->buttonDailyLogin->noti->Object().ActiveSelf());
    EXPECT_EQ(OpenFromHome().TodayCollectIndex(), 1);
}

TEST_F(DailyLoginTest, ADoubleClaimPaysTwiceAndFloatsTheConfiguredAmounts) {
    LaunchUnlocked([](DailyLoginPref& pref) { pref.CollectIndex = 2; });
    DailyLoginConf::Ins().RewardSetConfigs[2].RewardConfigs = {{RewardType::Coin, 100}, {RewardType::Booster1, 1}};
    PopupDailyLogin& popup = OpenFromHome();
    CountEvents();
    // Both shares at once: 2 * 100 coins and 2 * 1 hint. The coins raise a single event for the
    // whole sum and the hints raise none, while the floating texts keep the configured, undoubled
    // amounts.
    popup.OnClickClaimX2("ad");
    EXPECT_EQ(GamePref::Ins().CoinCount, 200);
    EXPECT_EQ(GamePref::Ins().HintCount, 2);
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 1);
    EXPECT_EQ(raised[EventId::ChangeHintCount], 0);
    EXPECT_THAT(FloatingTexts(), UnorderedElementsAre("+100 Coins", "+1 Hint"));
    // Unlike the floating texts, the logged values are the doubled ones, 200 and 2.
    world.Step();
    EXPECT_THAT(
        EventLinesNamed(world.DataFolder(), {"coins_earn", "booster_earn"}),
        ElementsAre(testing::HasSubstr("placement:text=home_popup_daily_login claim_type:text=ad value:int64=200"),
                    testing::HasSubstr("placement:text=home_popup_daily_login booster_name:text=hint "
                                       "claim_type:text=ad value:int64=2")));
    EXPECT_EQ(Pref().TodayCollectState, 2);
    EXPECT_EQ(Pref().CollectIndex, 3);
}

TEST_F(DailyLoginTest, TheCardMovesOnAfterADayThatGaveSomethingAndWrapsAfterTheSeventh) {
    struct Case {
        int index, state, nextIndex;
    };
    LaunchUnlocked();
    // With no share taken the card stays. With one share, midnight moves it on, from 0 to 1 or
    // from 6 round to 0. With two it stays as stored, because the second share already moved it
    // when it was claimed.
    for (const Case c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{4, 2, 4}, Case{6, 1, 0}}) {
        Pref().CollectIndex = c.index;
        Pref().TodayCollectState = c.state;
        Pref().IsTodaySuggested = true;
        NextDay();
        EXPECT_EQ(Pref().CollectIndex, c.nextIndex) << "card " << c.index << " state " << c.state;
        EXPECT_EQ(Pref().TodayCollectState, 0);
        EXPECT_FALSE(Pref().IsTodaySuggested);
    }
}

TEST_F(DailyLoginTest, BothSharesOfTheSeventhCardWrapTheCalendarYetTheSeventhStaysTodayUntilMidnight) {
    LaunchUnlocked([](DailyLoginPref& pref) { pref.CollectIndex = 6; });
    PopupDailyLogin& popup = OpenFromHome();
    popup.OnClickClaimX2("ticket");
    EXPECT_EQ(Pref().CollectIndex, 0);
    EXPECT_EQ(popup.TodayCollectIndex(), 6);
    // The cards follow the popup's own day. Judged by the stored index, which is 0 again, the week
    // would look untouched.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(popup.days[i]->disableGo->ActiveSelf()) << "card " << i + 1;
}

TEST_F(DailyLoginTest, ADayChangeWhileThePopupIsOpenClosesItAndTheBadgeComesBack) {
    // Both shares count as taken, so the badge starts hidden; its return can then only come from
    // the day change.
    LaunchUnlocked([](DailyLoginPref& pref) { pref.TodayCollectState = 2; });
    const Noti& badge = *CanvasHome::Ins()->buttonDailyLogin->noti;
    EXPECT_FALSE(badge.Object().ActiveSelf());
    PopupDailyLogin& popup = OpenFromHome();
    NextDay();
    PopupPlayer::StepUntilClosed(world, popup);
    EXPECT_TRUE(badge.Object().ActiveSelf());
    EXPECT_EQ(Pref().CollectIndex, 0);
}

TEST_F(DailyLoginTest, ThePopupOpensByItselfOnceADayOnlyWhileTodayGivesMoreAndNoOtherPopupIsOpen) {
    // Clears the flag that the fixture sets, so this launch makes the offer itself.
    LaunchUnlocked([](DailyLoginPref& pref) { pref.IsTodaySuggested = false; });
    PopupDailyLogin& popup = world.StepUntilPopup<PopupDailyLogin>();
    EXPECT_TRUE(Pref().IsTodaySuggested);
    // Takes one share only. Today still has more to give, so after the relaunch it is the flag
    // alone that keeps the popup shut.
    PopupPlayer::Press(world, popup, "ButtonClaim");
    PopupPlayer::Press(world, popup, "ButtonClose");
    PopupPlayer::StepUntilClosed(world, popup);

    // Home again the same day: nothing opens.
    world.Relaunch();
    world.SetDeviceClock(Morning.AddHours(2));
    world.StepUntilHome();
    world.StepSeconds(1);
    EXPECT_FALSE(UIManager::Ins()->IsOpen<PopupDailyLogin>());

    // On a new day, with the wheel open over the home screen, the calendar waits for it to close.
    Pref().IsTodaySuggested = false;
    auto& spin = *UIManager::Ins()->Open<HomeFeatures::LuckySpin::PopupSpin>();
    // Asks for the offer while the wheel is open. It is not asked for again after the wheel
    // closes, so this same request must wait and then open the calendar.
    Bootstrapper::Ins()->CheckSuggest();
    world.StepSeconds(1);
    EXPECT_FALSE(UIManager::Ins()->IsOpen<PopupDailyLogin>());
    spin.Close();
    world.StepUntilPopup<PopupDailyLogin>();

    // A day fully collected is not offered again.
    Pref().TodayCollectState = 2;
    Pref().IsTodaySuggested = false;
    // The flag is cleared just before, which leaves the two shares already taken as the only
    // reason to refuse.
    EXPECT_FALSE(DailyLoginManager::Ins()->IsDailySuggest());
}

TEST(DailyLogin, TheButtonShowsFromItsUnlockLevel) {
    GameWorld world;
    world.LaunchToHome(1);
    DailyLoginConf::Ins().EnableLevel = 5;
    ButtonDailyLogin& button = *CanvasHome::Ins()->buttonDailyLogin;
    // Level indexes count from 0, so an unlock at level 5 means index 4: hidden at 3, shown from 4
    // on.
    for (const auto& [levelIndex, isShown] : {std::pair{3, false}, std::pair{4, true}, std::pair{9, true}}) {
        GamePref::Ins().LevelIndex = levelIndex;
        button.Init();
        EXPECT_EQ(button.Object().ActiveSelf(), isShown) << "level index " << levelIndex;
        // The suggestion needs the same unlock and, in addition, that no offer was made today.
        EXPECT_EQ(DailyLoginManager::Ins()->IsDailySuggest(), isShown && !DailyLoginPref::Ins().IsTodaySuggested);
    }
}

TEST_F(DailyLoginTest, AStoredCardOutsideTheWeekShowsTheFirstWithAWarningAndIsNotRewritten) {
    for (const int stored : {7, -1}) {
        LaunchUnlocked([=](DailyLoginPref& pref) {
            pref.CollectIndex = stored;
            pref.TodayCollectState = 0;
        });
        // Drops what the launch logged, so the warning has to come from opening the popup.
        world.Logs().Clear();
        PopupDailyLogin& popup = OpenFromHome();
        EXPECT_EQ(popup.TodayCollectIndex(), 0);
        EXPECT_EQ(Pref().CollectIndex, stored);
        EXPECT_FALSE(world.Logs().Warnings().empty());
        popup.OnClickClaim();
        // Neither showing the card nor taking the first share touches the stored index. The second
        // share replaces it, counting on from the card shown: 0 becomes 1.
        EXPECT_EQ(Pref().CollectIndex, stored);
        popup.OnClickOneMore("ad");
        EXPECT_EQ(Pref().CollectIndex, 1);
        // The next round launches again in the same world, so this session has to end first.
        world.Quit();
        world.Restart();
    }
}
