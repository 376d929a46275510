/*
 * Plays the home screen's reward show with its real visuals and circle layout. A show is set up
 * with Init, one Add per reward, Play and OnComplete. The rewards then pop up on the circle, wait
 * for a tap or a timer, and fly off, each running its arrival callback before the show completes.
 * The tests record arrivals and completions while stepping frames, and the last one checks how the
 * home screen ties this to its coin counter and events.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "core/EventManager.h"
#include "home/CanvasHome.h"
#include "home/rewards/Circle.h"
#include "home/rewards/FlyingIcon.h"
#include "home/rewards/ParticleBurstPlayer.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ShownCounters.h"

using namespace Dravik::Toolkit;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The home screen's own show, with its visuals, layout and background.
class RewardShow : public testing::Test {
protected:
    RewardShow() { world.LaunchToHome(); }

    static RewardAnimator& Show() { return CanvasHome::Ins()->RewardAnimator(); }
    // The visuals are indexed by the number of the reward type and the entry is dereferenced, so
    // this is for types that have a visual.
    static RewardAnimation& Visual(RewardType type) { return *Show().rewardAnimations[static_cast<int>(type)]; }
    // The cast to a reference throws if the home screen is given another kind of arranger, so such
    // a change shows up here at once.
    static Circle& Layout() { return dynamic_cast<Circle&>(*Show().rewardArranger); }
    static bool IsLaidOut() { return Layout().IsComplete(); }
    static bool IsShowing(RewardType type) { return Visual(type).Object().ActiveSelf(); }
    static bool IsDimmed() { return Show().backgroundAnimation->Object().ActiveSelf(); }
    // A flying icon hides its amount as it sets off.
    static bool HasTakenOff(RewardType type) { return !Visual(type).amountText->Object().ActiveSelf(); }

    // OnComplete is registered after Play, which works because even an empty show ends no earlier
    // than the next frame. Init comes first, as it clears away what an earlier show left.
    void Start(std::initializer_list<std::pair<RewardType, int>> rewards) {
        Show().Init();
        for (auto [type, amount] : rewards) {
            Show().Add(static_cast<int>(type), amount, [this, type] { arrived.push_back(static_cast<int>(type)); });
        }
        Show().Play();
        Show().OnComplete([this] { ++completions; });
    }
    // The layout of a show begins two frames after its Play.
    void StepUntilLaidOut() {
        world.Step(2);
        StepUntil(IsLaidOut);
    }
    void Tap() { world.Pointer().Click({540, 700}); }
    // The assertion ends just this helper on a timeout; the calling test carries on and fails at
    // its own checks.
    void StepUntil(const std::function<bool()>& condition) { ASSERT_TRUE(world.StepUntil(condition)); }

    GameWorld world;
    // Type numbers in order of arrival: 0 is a coin, 2 the first booster, 5 a ticket.
    std::vector<int> arrived;
    int completions = 0;
};

// Angles run counterclockwise from the right, so 90 degrees is the top: with radius 150 it gives
// the centre moved up by 150.
Vector3 OnCircle(const Circle& circle, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {circle.center.x + radius * std::cos(radians), circle.center.y + radius * std::sin(radians), 0};
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(RewardShow, ACoinPopsAtTheCentreFliesOnATapAndArrivesBeforeTheShowEndsOnce) {
    Start({{RewardType::Coin, 30}});
    EXPECT_TRUE(IsDimmed());
    StepUntil(IsLaidOut);
    // A single reward sits in the centre itself, not on the circle.
    ExpectNear(Visual(RewardType::Coin).MyRt().LocalPosition(), {Layout().center.x, Layout().center.y, 0});
    EXPECT_EQ(Visual(RewardType::Coin).amountText->Text(), "30");

    world.StepSeconds(1);
    EXPECT_THAT(arrived, IsEmpty()) << "it waits for the tap";
    Tap();
    StepUntil([&] { return !arrived.empty(); });
    // The coin visual sends several coins. The first to land reports the reward, and the show goes
    // on until the last has landed.
    EXPECT_EQ(completions, 0) << "the other coins are still on their way";
    StepUntil([&] { return completions > 0; });
    // Time for a repeated arrival or completion to show up before both are counted.
    world.StepSeconds(3);
    EXPECT_THAT(arrived, ElementsAre(0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsShowing(RewardType::Coin));
    EXPECT_FALSE(IsDimmed());
}

TEST_F(RewardShow, WithoutATapItFliesTwoSecondsAfterTheLayoutHasEnded) {
    Start({{RewardType::Ticket, 1}});
    StepUntil(IsLaidOut);
    const double laidOut = Time::Time();
    StepUntil([] { return HasTakenOff(RewardType::Ticket); });
    // The delay counts from the end of the layout, not from Play. Both moments are seen only at
    // frame ends, hence a tolerance of two and a half frames.
    EXPECT_NEAR(Time::Time() - laidOut, Show().autoTriggerDelay, 2.5 * TestWorld::DefaultDelta);
    StepUntil([&] { return completions > 0; });
    EXPECT_THAT(arrived, ElementsAre(5));
}

TEST_F(RewardShow, ATapDuringThePopUpStartsTheFlightOnTheFrameAfterTheLayoutEnds) {
    Start({{RewardType::Ticket, 1}, {RewardType::Booster1, 2}});
    // The layout begins two frames after Play, so the tap falls into the pop-up, which the
    // assertion below confirms.
    world.Step(2);
    Tap();
    ASSERT_FALSE(IsLaidOut());
    StepUntil(IsLaidOut);
    // The early tap is remembered, not acted on at once: on the frame that completes the layout
    // nothing has left yet.
    EXPECT_FALSE(HasTakenOff(RewardType::Ticket));
    world.Step();
    EXPECT_TRUE(HasTakenOff(RewardType::Ticket));
    EXPECT_TRUE(HasTakenOff(RewardType::Booster1));
    StepUntil([&] { return completions > 0; });
    EXPECT_THAT(arrived, ElementsAre(5, 2)) << "the ticket set off first";
}

TEST_F(RewardShow, LeavesOutWhatItHasNoVisualForAndWarnsUnlessItIsNone) {
    struct Case {
        int typeId;
        int warnings;
    };
    // Type -1 stands for no reward and is dropped silently. A known type without a visual and an
    // unknown number are dropped with one warning each.
    for (const Case c : {Case{-1, 0}, Case{static_cast<int>(RewardType::UnlimitedLife), 1}, Case{42, 1}}) {
        world.Logs().Clear();
        arrived.clear();
        completions = 0;
        Show().Init();
        Show().Add(c.typeId, 5, [&] { arrived.push_back(c.typeId); });
        Show().Add(static_cast<int>(RewardType::Coin), 10, [&] { arrived.push_back(0); });
        Show().Play();
        Show().OnComplete([&] { ++completions; });
        StepUntil([&] { return completions > 0; });
        EXPECT_THAT(arrived, ElementsAre(0)) << c.typeId;
        // The coin stands in the centre as if it were alone, so the dropped reward takes up no
        // place in the layout.
        ExpectNear(Visual(RewardType::Coin).MyRt().LocalPosition(), {Layout().center.x, Layout().center.y, 0});
        EXPECT_EQ(static_cast<int>(world.Logs().Warnings().size()), c.warnings) << c.typeId;
    }
}

TEST_F(RewardShow, AShowWithNothingToShowEndsOnTheNextFrameWithoutDimming) {
    Show().Init();
    Show().Add(static_cast<int>(RewardType::None), 3, [&] { arrived.push_back(-1); });
    // This type has no visual here, so like the one above it is left out and its callback never
    // runs.
    Show().Add(static_cast<int>(RewardType::Booster2), 3, [&] { arrived.push_back(3); });
    Show().Play();
    EXPECT_FALSE(IsDimmed());
    Show().OnComplete([&] { ++completions; });
    // Completion is not reported from inside OnComplete, so a caller may finish its own setup
    // before the callback comes.
    EXPECT_EQ(completions, 0);
    world.Step();
    EXPECT_EQ(completions, 1);
    world.StepSeconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(arrived, IsEmpty());
    EXPECT_FALSE(IsDimmed());
}

TEST_F(RewardShow, PlacesTwoRewardsLeftAndRightAndThreeFromTheTop) {
    struct Case {
        std::vector<RewardType> types;
        std::vector<float> degrees;
    };
    // Places go round in steps of 360 divided by the count, starting at 90: three rewards give 90,
    // 210 and 330. Two rewards start at 180 instead, to stand side by side.
    const Case cases[] = {
        {{RewardType::Coin, RewardType::Ticket}, {180, 360}},
        {{RewardType::Coin, RewardType::Booster1, RewardType::Ticket}, {90, 210, 330}},
        {{RewardType::Coin, RewardType::Booster1, RewardType::Ticket, RewardType::FreeSpin}, {90, 180, 270, 360}},
    };
    for (const Case& c : cases) {
        Show().Init();
        for (RewardType type : c.types) Show().Add(static_cast<int>(type), 1, {});
        Show().Play();
        StepUntilLaidOut();
        // The radius list is indexed by the count less one, so two rewards use entry 1.
        const float radius = Layout().radiuses[c.types.size() - 1];
        for (size_t i = 0; i < c.types.size(); ++i) {
            ExpectNear(Visual(c.types[i]).MyRt().LocalPosition(), OnCircle(Layout(), radius, c.degrees[i]));
            EXPECT_EQ(Visual(c.types[i]).MyRt().LocalScale(), Vector3::One());
        }
        // Starts the flight without waiting for the timer. The next case begins once the
        // background is gone, when this show is over.
        Show().Trigger();
        StepUntil([] { return !IsDimmed(); });
    }
}

TEST_F(RewardShow, MoreRewardsThanRadiiTakeTheLastRadiusWithOneWarning) {
    // Three rewards would need entry 2, which this list lacks, so the last one, 150, is used. The
    // single warning covers the whole show, not each reward.
    Layout().radiuses = {0, 150};
    Start({{RewardType::Coin, 1}, {RewardType::Booster1, 1}, {RewardType::Ticket, 1}});
    StepUntil(IsLaidOut);
    ExpectNear(Visual(RewardType::Coin).MyRt().LocalPosition(), OnCircle(Layout(), 150, 90));
    ExpectNear(Visual(RewardType::Ticket).MyRt().LocalPosition(), OnCircle(Layout(), 150, 330));
    EXPECT_EQ(world.Logs().Warnings().size(), 1u);
}

TEST_F(RewardShow, ANewShowCancelsTheAutomaticTriggerOfOneStillWaitingAndPlaysOnlyItsOwn) {
    Start({{RewardType::Coin, 10}});
    StepUntil(IsLaidOut);
    // One second of the first show's two is used up. Its timer would run out within the 1.5
    // seconds waited after the second layout, so a timer left alive would launch the ticket too
    // soon.
    world.StepSeconds(1);

    Start({{RewardType::Ticket, 1}});
    EXPECT_FALSE(IsShowing(RewardType::Coin));
    StepUntilLaidOut();
    const double laidOut = Time::Time();
    world.StepSeconds(1.5);
    EXPECT_FALSE(HasTakenOff(RewardType::Ticket)) << "the first show's trigger was due by now";
    StepUntil([] { return HasTakenOff(RewardType::Ticket); });
    EXPECT_NEAR(Time::Time() - laidOut, Show().autoTriggerDelay, 2.5 * TestWorld::DefaultDelta);
    StepUntil([&] { return completions > 0; });
    world.StepSeconds(3);
    // The replaced coin reports no arrival, and its completion is dropped too, which leaves a
    // single one for both shows.
    EXPECT_THAT(arrived, ElementsAre(5));
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardShow, TwoRewardsOfOneKindShowTheirSumAndBothArrive) {
    Start({{RewardType::Coin, 20}, {RewardType::Coin, 30}});
    // The two amounts share one visual and are added up, 20 and 30 to 50, while each keeps its own
    // callback, so one flight reports twice.
    EXPECT_EQ(Visual(RewardType::Coin).amountText->Text(), "50");
    Show().Trigger();
    StepUntil([&] { return completions > 0; });
    EXPECT_THAT(arrived, ElementsAre(0, 0));
}

TEST_F(RewardShow, TheHomeScreenRaisesTheCoinChangeOnceWhenTheFirstCoinLandsAndNothingForAHint) {
    std::vector<std::string> heard;
    EventManager::Ins().Register(EventId::ChangeCoinCount, [&](const std::any&) { heard.push_back("coin"); });
    EventManager::Ins().Register(EventId::ChangeHintCount, [&](const std::any&) { heard.push_back("hint"); });
    // Read before the credit, since the counter has to go on showing this older amount until the
    // coins land.
    const int shown = GamePref::Ins().CoinCount;
    // With false as the last argument the credit raises no event. The listeners are already
    // registered, so an event from here would appear in the list.
    GamePref::Ins().AddCoin(50, "", "", false);
    GamePref::Ins().AddHint(1, "", "", false);

    CanvasHome::Ins()->CollectRewardAnimation({{RewardType::Coin, 50}, {RewardType::Booster1, 1}},
                                              [&] { heard.push_back("end"); });
    // The coin visual is a burst of particles, and its first arrival is the moment at which the
    // event has to be raised.
    auto& coins = dynamic_cast<ParticleBurstPlayer&>(Visual(RewardType::Coin));
    bool landed = false;
    coins.particleBurst->OnFirstArrival().AddListener([&] { landed = true; });
    StepUntil(IsLaidOut);
    EXPECT_EQ(ShownOn<CoinDisplay>(*CanvasHome::Ins()), std::to_string(shown)) << "credited, not yet shown";
    StepUntil([&] { return landed; });
    EXPECT_THAT(heard, ElementsAre("coin")) << "raised as the first coin lands";
    StepUntil([&] { return heard.size() > 1; });
    world.StepSeconds(2);
    // The list is exact: the coin event comes once although many coins land, the hint raises none,
    // and the end callback is last.
    EXPECT_THAT(heard, ElementsAre("coin", "end"));
    EXPECT_EQ(ShownOn<CoinDisplay>(*CanvasHome::Ins()), std::to_string(shown + 50));
}

}  // namespace
