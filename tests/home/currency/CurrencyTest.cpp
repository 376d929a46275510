/*
 * Drives the pay button and the currency counters through a simulated world, using clicks,
 * scripted adverts and stepped time. The fixture builds the services and a canvas, and the
 * button's claims land in one shared list of strings, so a test can compare both what happened and
 * in which order. Balances are written straight into GamePref where no event is wanted, and events
 * are raised by hand where one is.
 */
#include <gmock/gmock.h>

#include "core/EventManager.h"
#include "platform/ads.h"
#include "scenes/kit.h"
#include "scenes/shell/AudioManagerBuilder.h"
#include "shell/GamePref.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/SpawnAdServices.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Currency : public testing::Test {
protected:
    Currency() {
        SpawnClockManagers();
        SpawnAdServices();
        StartAdServices(world);
        BuildAudioManager(nullptr);
    }

    WatchAdButton& AddPayButton() {
        WatchAdButton& pay = Kit::AddPayButton(canvas, "Pay", "Get", Kit::At({}, Style::ButtonSize), {"get", "popup"});
        pay.onClick.Add([this](const std::string& claimType) { events.push_back(claimType); });
        return pay;
    }

    static std::string TextOf(const WalletDisplay& counter) { return counter.Display().Amount().amountText->Text(); }

    TestWorld world;
    PointerDriver pointer{world};
    Canvas& canvas = Kit::AddOverlayCanvas(nullptr, "Canvas", 0);
    std::vector<std::string> events;
};

TEST_F(Currency, PayButtonSpendsTheLastTicketAndThenAsksForAnAdvert) {
    GamePref::Ins().TicketCount = 1;
    WatchAdButton& pay = AddPayButton();
    // Writes into the same list as the claims, so the comparison below also proves that the ticket
    // leaves the balance before the claim is reported.
    EventManager::Ins().Register(EventId::ChangeTicketCount, [this](const std::any&) { events.push_back("changed"); });

    pointer.ClickButton("Pay");
    EXPECT_THAT(events, ElementsAre("changed", "ticket"));
    EXPECT_EQ(GamePref::Ins().TicketCount, 0);
    // The ticket icon stays up at zero tickets, yet the next click goes to the advert: the balance
    // decides, not the icon.
    EXPECT_TRUE(pay.ticketObj->ActiveSelf());

    pointer.ClickButton("Pay");
    world.Step(2);
    EXPECT_TRUE(TestAdverts::IsOnScreen());
    SitThroughAdvert(world);
    EXPECT_THAT(events, ElementsAre("changed", "ticket", "ad"));
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(Currency, PayButtonClaimsNothingWhenTheAdvertFails) {
    GamePref::Ins().TicketCount = 0;
    TestAdverts::Script().DisplaysSucceed = false;
    AddPayButton();
    pointer.ClickButton("Pay");
    SitThroughAdvert(world);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Currency, PayButtonIconFollowsTheTicketsAgainOnceReEnabled) {
    GamePref::Ins().TicketCount = 0;
    WatchAdButton& pay = AddPayButton();
    const auto icons = [&] { return std::pair(pay.adObj->ActiveSelf(), pay.ticketObj->ActiveSelf()); };
    EXPECT_EQ(icons(), std::pair(true, false));
    GamePref::Ins().AddTicket(1, "", true);
    EXPECT_EQ(icons(), std::pair(false, true));

    pay.OnClick();
    // The click spent the only ticket. Switching the object off and on makes the button read the
    // balance again, which brings the advert icon back.
    pay.Object().SetActive(false);
    pay.Object().SetActive(true);
    EXPECT_EQ(icons(), std::pair(true, false));
}

TEST_F(Currency, CounterMovesOnlyOnItsOwnEventAndEndsOnTheLastValue) {
    GamePref::Ins().CoinCount = 100;
    GamePref::Ins().TicketCount = 2;
    const CoinDisplay& coins = Kit::AddCoinCounter(canvas);
    const TicketDisplay& tickets = Kit::AddTicketCounter(canvas);
    // Stored without an event, so both counters must keep their old texts.
    GamePref::Ins().CoinCount = 200;
    GamePref::Ins().TicketCount = 9;
    world.StepSeconds(1);
    EXPECT_EQ(TextOf(coins), "100");

    EventManager::Ins().Raise(EventId::ChangeCoinCount);
    world.StepSeconds(0.5);
    // Three quarters of the way from 100 to 200 after half a second, as a quadratic ease-out over
    // one second gives: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(std::stoi(TextOf(coins)), 175, 2);
    // Changes the target in mid-count, so the counter has to turn back from about 175 and still
    // end on exactly 50.
    GamePref::Ins().CoinCount = 50;
    EventManager::Ins().Raise(EventId::ChangeCoinCount);
    world.StepSeconds(1.1);
    EXPECT_EQ(TextOf(coins), "50");
    EXPECT_EQ(TextOf(tickets), "2");
}

TEST_F(Currency, CounterShownAgainInMidCountShowsTheBalance) {
    const CoinDisplay& coins = Kit::AddCoinCounter(canvas);
    GamePref::Ins().AddCoin(500, "", "", true);
    world.Step();
    coins.Object().SetActive(false);
    GamePref::Ins().CoinCount = 7;
    coins.Object().SetActive(true);
    world.StepSeconds(1.1);
    EXPECT_EQ(TextOf(coins), "7");
}

TEST_F(Currency, EveryArrivingCoinPulsesTheIconWithoutGrowingIt) {
    const CoinDisplay& coins = Kit::AddCoinCounter(canvas);
    auto& icon = coins.Display().Icon();
    int pulses = 0;
    float largest = 0;
    icon.onTween.Add([&] { ++pulses; });
    coins.CoinParticle().Play();
    for (int frame = 0; frame < 150; ++frame) {
        world.Step();
        largest = std::max(largest, icon.transform->LocalScale().x);
    }
    EXPECT_EQ(pulses, coins.CoinParticle().Settings().Burst);
    // If a pulse grew from the scale an unfinished one had left, overlapping pulses would climb
    // past 1.2.
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(icon.transform->LocalScale().x, 1);
}

}  // namespace
