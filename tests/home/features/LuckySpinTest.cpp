/*
 * Plays the lucky spin from the home button to the paid prize, and checks the parts behind it: the
 * choice of a set, the wheel's angle and the counting of won levels. A spin draws a set, turns the
 * wheel, credits the prize and then runs a reward show, which raises the currency events later
 * than the credit. The popup locks its input for that time, so a test has to wait for the input to
 * return before the next press. SpinPref holds the earned, free and first spin state that decides
 * which button is offered.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "core/EventManager.h"
#include "home/CanvasHome.h"
#include "home/currency/WatchAdButton.h"
#include "home/features/daily_quest/DailyQuestPref.h"
#include "home/features/lucky_spin/ButtonSpin.h"
#include "home/features/lucky_spin/FortuneWheel.h"
#include "home/features/lucky_spin/PopupSpin.h"
#include "home/features/lucky_spin/SpinConf.h"
#include "home/features/lucky_spin/SpinManager.h"
#include "home/features/lucky_spin/SpinPref.h"
#include "home/rewards/Noti.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "tests/support/EventLines.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PopupPlayer.h"

using namespace HomeFeatures::LuckySpin;
using testing::ElementsAre;

namespace {

constexpr int UnlockedLevelIndex = 2;  // the shipped tuning unlocks the wheel at level 3

// Every segment's set gives 10 coins times its number and one hint, so that a spin's prize tells where it stopped.
void MakeSetsTellTheirSegment() {
    SpinConf& conf = SpinConf::Ins();
    for (size_t set = 0; set < conf.RewardSetConfigs.size(); ++set) {
        // Each set's list is replaced by a single coin reward: set 0 pays 10 coins and set 3 pays
        // 40.
        conf.RewardSetConfigs[set].RewardConfigs = {{RewardType::Coin, 10 * static_cast<int>(set + 1)}};
    }
}

// Launches the whole game with a chosen spin record and offers the steps that the tests share,
// from opening the popup to waiting out a spin.
class LuckySpinTest : public testing::Test {
protected:
    // The record and the tuning are changed while the game launches, before home is reached, so
    // the home button already shows them. Coins start at 0, so the later total equals the prize.
    void LaunchUnlocked(int freeSpins, int levelCount) {
        world.LaunchToHome(UnlockedLevelIndex, [=](GamePref& player) {
            player.CoinCount = 0;
            SpinPref& spins = SpinPref::Ins();
            spins.FreeSpinCount = freeSpins;
            spins.LevelCount = levelCount;
            MakeSetsTellTheirSegment();
        });
    }

    PopupSpin& OpenFromHome() {
        // The search is limited to the home canvas.
        world.Pointer().ClickButton("ButtonSpin", &CanvasHome::Ins()->Object());
        PopupSpin& popup = world.StepUntilPopup<PopupSpin>();
        world.StepSeconds(0.5);
        return popup;
    }

    // Until the wheel has stopped, the reward show has ended and the popup takes input again.
    void StepThroughSpin(const PopupSpin& popup) {
        // The wheel turns for two seconds. Passing them first keeps the wait below from ending
        // before the show has had its turn with the popup.
        world.StepSeconds(2.3);
        const CanvasGroup& group = *popup.canvasGroup;
        // A failed ASSERT leaves only this helper; the test that called it goes on and reports its
        // own failures as well.
        ASSERT_TRUE(world.StepUntil([&] { return group.BlocksRaycasts() && group.Interactable(); }, 900));
        world.StepSeconds(0.5);
    }

    // Counts the currency events from now on.
    void CountEvents() {
        // An id enters the map when its first event arrives, so an empty map means that none was
        // raised. Reading raised[id] in a test also adds an entry, with the value 0.
        for (EventId id : {EventId::ChangeCoinCount, EventId::ChangeTicketCount, EventId::ChangeHintCount}) {
            EventManager::Ins().Register(id, [this, id](const std::any&) { ++raised[id]; });
        }
    }

    static bool IsShown(const SceneObject& object) { return object.ActiveInHierarchy(); }
    // The angle wraps at a full turn, so one reading cannot tell how many turns were made.
    static float WheelAngle(const PopupSpin& popup) { return popup.fortuneWheel->wheelRt->LocalEulerAngles().z; }

    GameWorld world;
    std::map<EventId, int> raised;
};

}  // namespace

// Follows the three states in order: the free spin, one spin for an advert or a ticket, then only
// the progress text.
TEST_F(LuckySpinTest, AFreshPlayerSpinsTheFreeSpinThenOnePaidSpinThenSeesTheProgress) {
    LaunchUnlocked(1, 0);
    const ButtonSpin& button = *CanvasHome::Ins()->buttonSpin;
    EXPECT_TRUE(button.noti->Object().ActiveSelf());
    EXPECT_FALSE(button.lockObj->ActiveSelf());

    PopupSpin& popup = OpenFromHome();
    EXPECT_EQ(popup.GetState(), PopupSpin::State::FreeSpin);
    EXPECT_TRUE(IsShown(popup.spinButtonFree->Object()));
    EXPECT_FALSE(IsShown(popup.spinButtonAd->Object()));

    PopupPlayer::Press(world, popup, "ButtonSpinFree");
    StepThroughSpin(popup);
    EXPECT_EQ(popup.GetState(), PopupSpin::State::AdSpin);
    EXPECT_TRUE(IsShown(popup.spinButtonAd->Object()));
    EXPECT_EQ(SpinPref::Ins().FreeSpinCount, 0);

    GamePref::Ins().TicketCount = 1;
    // The ticket was written straight into the record, so the button has to be told to look again.
    popup.spinButtonAd->UpdateState();
    PopupPlayer::Press(world, popup, "ButtonSpinAd");
    StepThroughSpin(popup);
    EXPECT_EQ(popup.GetState(), PopupSpin::State::None);
    EXPECT_FALSE(IsShown(popup.spinButtonFree->Object()));
    EXPECT_FALSE(IsShown(popup.spinButtonAd->Object()));
    // Using the free and the paid spin leaves the progress at 0 of the 3 levels needed.
    EXPECT_EQ(popup.desText->Text(), "Clear levels for your next spin: 0/3");
    // One line for each spin, in the order played; the second names the ticket as its payment.
    EXPECT_THAT(EventLinesNamed(world.DataFolder(), {"coins_earn"}),
                ElementsAre(testing::HasSubstr("placement:text=home_popup_spin claim_type:text=free"),
                            testing::HasSubstr("placement:text=home_popup_spin claim_type:text=ticket")));

    PopupPlayer::Press(world, popup, "ButtonClose");
    PopupPlayer::StepUntilClosed(world, popup);
    EXPECT_FALSE(button.noti->Object().ActiveSelf());
}

// With 7 levels won and 3 needed, the first spin takes the level count to 0 and not to 4, and the
// free spin stays. The second spin uses the free one, after which only the paid spin is left.
TEST_F(LuckySpinTest, EarnedSpinsAreUsedBeforeTheFreeOneAndResetTheWholeCount) {
    LaunchUnlocked(1, 7);
    PopupSpin& popup = OpenFromHome();
    struct Case {
        int levelCount, freeSpins;
        PopupSpin::State next;
    };
    for (const Case expected : {Case{0, 1, PopupSpin::State::FreeSpin}, Case{0, 0, PopupSpin::State::AdSpin}}) {
        PopupPlayer::Press(world, popup, "ButtonSpinFree");
        StepThroughSpin(popup);
        EXPECT_EQ(SpinPref::Ins().LevelCount, expected.levelCount);
        EXPECT_EQ(SpinPref::Ins().FreeSpinCount, expected.freeSpins);
        EXPECT_EQ(popup.GetState(), expected.next);
    }
}

// Segment 3 stops at five turns plus 3 * 45 degrees, 1800 + 135 = 1935, and its set pays 40 coins.
TEST_F(LuckySpinTest, TheWheelTurnsTwoSecondsInOutCubicThroughFiveTurnsAndPaysSilentlyUntilTheShow) {
    LaunchUnlocked(1, 0);
    // With the first spin out of the way, the weights alone decide the set.
    SpinPref::Ins().IsFirstSpin = false;
    SpinConf::Ins().Probabilities = {0, 0, 0, 1, 0, 0};  // segment 3 shows set 3
    PopupSpin& popup = OpenFromHome();
    CountEvents();

    world.Pointer().ClickButton("ButtonSpinFree", &popup.Object());
    // The unwrapped turn, from the angles read each frame.
    double turned = 0;
    float last = WheelAngle(popup);
    std::vector<std::pair<double, double>> samples;
    const double start = Time::Time();
    while (Time::Time() - start < 2.1) {
        world.Step();
        const float now = WheelAngle(popup);
        // Takes the forward step between two readings: from 350 to 10 gives -340 + 360 = 20. This
        // holds as long as the wheel moves less than a whole turn in a frame.
        turned += std::fmod(now - last + 360.0, 360.0);
        last = now;
        samples.emplace_back(Time::Time() - start, turned);
        // A second press while the wheel turns is lost on the locked popup.
        if (samples.size() == 30) world.Pointer().Click(popup.spinButtonFree->Object());
    }
    EXPECT_NEAR(turned, 1935.0, 0.01);
    for (const auto& [t, angle] : samples) {
        // Past two seconds the formula would run on beyond the target, while the wheel stands
        // still.
        if (t > 2) break;
        const double x = t / 2;
        // The curve is slow at both ends and fast in the middle; at one second x is 0.5 and the
        // wheel has made half the way, 967.5 degrees.
        const double eased = x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
        EXPECT_NEAR(angle, 1935.0 * eased, 20.0) << "at " << t << " s";
    }
    // The coins are already in the record when the wheel stops, so quitting during the show does
    // not depend on the event.
    EXPECT_EQ(GamePref::Ins().CoinCount, 40);
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 0);

    // The show starts after a pause, and the counter hears of the coins when they reach it.
    world.StepSeconds(0.3);
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 0);
    EXPECT_TRUE(world.StepUntil([&] { return raised[EventId::ChangeCoinCount] > 0; }, 600));
    StepThroughSpin(popup);
    EXPECT_EQ(raised[EventId::ChangeCoinCount], 1);
    // The total is still 40 after the show, so the show only displays the prize and does not pay
    // it again.
    EXPECT_EQ(GamePref::Ins().CoinCount, 40);
    EXPECT_EQ(SpinPref::Ins().FreeSpinCount, 0);
    using HomeFeatures::DailyQuest::QuestType;
    // The spin also counts towards the daily quest for spinning.
    EXPECT_EQ(HomeFeatures::DailyQuest::DailyQuestPref::Ins().QuestDataDict.GetValueOrDefault(QuestType::Spin).Current,
              1);
}

// Set 2 has a weight of 0, so it can only come from the fixed first spin; set 4 holds all the
// weight, so every weighted draw gives 4.
TEST(LuckySpin, TheFirstSpinCanBeFixedAndLaterOnesDrawByWeight) {
    GameWorld world;
    world.LaunchToHome(UnlockedLevelIndex);
    SpinConf& conf = SpinConf::Ins();
    conf.IsFirstSpinFixed = true;
    conf.FirstSpinFixedIndex = 2;
    conf.Probabilities = {0, 0, 0, 0, 1, 0};
    PopupSpin& popup = *UIManager::Ins()->Open<PopupSpin>();
    Random::Seed(3);
    // Drawing does not use up the first spin: the flag stays set through 20 calls, until something
    // else clears it.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(popup.CalculateGroupIndex(), 2);
    SpinPref::Ins().IsFirstSpin = false;
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(popup.CalculateGroupIndex(), 4);
    // The fixed set needs both the setting and the flag; with the setting off, even a first spin
    // is drawn by weight.
    conf.IsFirstSpinFixed = false;
    SpinPref::Ins().IsFirstSpin = true;
    EXPECT_EQ(popup.CalculateGroupIndex(), 4);
}

// Level indexes start at 0 and EnableLevel counts from 1, so index 2 is level 3 and the first
// whose win counts, while index 1 is still locked.
TEST(LuckySpin, WinsCountFromTheUnlockLevelOnAndTheButtonIsLockedBefore) {
    GameWorld world;
    world.LaunchToHome(1);
    SpinConf::Ins().EnableLevel = 3;
    struct Case {
        int levelIndex;
        int counted;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{7, 1}}) {
        GamePref::Ins().LevelIndex = c.levelIndex;
        SpinPref::Ins().LevelCount = 0;
        SpinManager::Ins()->OnWinLevel();
        EXPECT_EQ(SpinPref::Ins().LevelCount, c.counted) << "level index " << c.levelIndex;
    }
    GamePref::Ins().LevelIndex = 1;
    ButtonSpin& button = *CanvasHome::Ins()->buttonSpin;
    // The button reads the level in Init, so it is run again after the changes above.
    button.Init();
    EXPECT_TRUE(button.lockObj->ActiveSelf());
    EXPECT_FALSE(button.noti->Object().ActiveSelf());
    EXPECT_FALSE(button.button->IsInteractable());
}

// Each of the 8 segments takes 360 / 8 = 45 degrees: segment 7 stops at 1800 + 315 = 2115.
TEST(LuckySpin, ASegmentsStopIsItsShareOfATurnPastFiveWholeTurns) {
    TestWorld world;
    FortuneWheel& wheel = world.Spawn<FortuneWheel>();
    EXPECT_FLOAT_EQ(wheel.TargetAngle(0), 1800);
    EXPECT_FLOAT_EQ(wheel.TargetAngle(3), 1935);
    EXPECT_FLOAT_EQ(wheel.TargetAngle(7), 2115);
}

// The two refused kinds sit between the paid ones, which shows that a refusal skips its own entry
// and the rest of the set is still paid. Booster1 is credited as hints.
TEST_F(LuckySpinTest, OnlyCoinsHintsAndTicketsArePaidAndWithoutTheirEvents) {
    world.LaunchToHome(1, [](GamePref& player) { player.CoinCount = player.HintCount = player.TicketCount = 0; });
    CountEvents();
    // Drops what the launch logged, so that only the errors of this call are compared.
    world.Logs().Clear();
    SpinManager::Ins()->CollectRewardSet({{RewardType::Coin, 30},
                                          {RewardType::QuestXP, 5},
                                          {RewardType::Booster1, 2},
                                          {RewardType::Ticket, 1},
                                          {RewardType::FreeSpin, 1}});
    const GamePref& player = GamePref::Ins();
    EXPECT_EQ(player.CoinCount, 30);
    EXPECT_EQ(player.HintCount, 2);
    EXPECT_EQ(player.TicketCount, 1);
    // The fixture's handlers add an entry on an event, so an empty map proves that the credit was
    // silent.
    EXPECT_TRUE(raised.empty());
    EXPECT_THAT(world.Logs().Errors(), ElementsAre("Invalid type", "Invalid type"));
}
