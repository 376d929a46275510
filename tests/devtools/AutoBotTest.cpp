/*
 * Checks an auto-playing bot by way of its keys, its panel and simulated drags, and reads the
 * outcome from the placed count, the status text, the log and the shared input blocker. Tests on
 * the fixture call Begin first, which loads a room, builds the bot and switches it on with F12; F2
 * or F3 then set it to work. After such a test TearDown demands an empty error log, so an error on
 * the way fails a test whose own checks pass.
 */
#include "devtools/autobot/AutoBot.h"

#include <gmock/gmock.h>

#include "devtools/autobot/AutoBotManager.h"
#include "devtools/autobot/AutoBotOverlay.h"
#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupPremium.h"
#include "platform/input.h"
#include "play/room/Room.h"
#include "play/sticker/Sticker.h"
#include "play/tray/StickerMenu.h"
#include "play/tray/StickerOption.h"
#include "scenes/devtools/AutoBotBuilder.h"
#include "scenes/kit.h"
#include "shell/popups/UIManager.h"
#include "tests/support/PlayWorld.h"
#include "tests/support/StickerPlayer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Long enough for one bot drag at the untouched speed to end: after it the status has gone from
// placing to placed.
constexpr double DragSeconds = 2.2;

// Both events go in before the world steps, so no key stays held down for the next call.
void Hit(TestWorld& world, KeyCode key) {
    InputInjection::PressKey(key);
    InputInjection::ReleaseKey(key);
    world.Step(2);
}

class AutoBotTest : public testing::Test {
protected:
    // F12 is a toggle. Begin leaves the bot on, and a test that hits the key once more switches it
    // off.
    void Begin(RoomData room) {
        world.Load(std::move(room));
        BuildAutoBotManager();
        world.Step();
        Hit(world, KeyCode::F12);
    }
    void TearDown() override { EXPECT_THAT(world.Logs().Errors(), IsEmpty()); }

    // Dereferences the lookup unchecked, so Begin must have built the canvas first.
    static AutoBotOverlay& Overlay() { return *SceneObject::Find("AutoBotCanvas")->GetComponent<AutoBotOverlay>(); }
    static std::string Status() { return Overlay().statusText->Text(); }
    static bool IsScreenBlocked() { return UIManager::Ins()->inputBlocker->ActiveSelf(); }
    int Placed() const { return world.GetRoom().PassedSticker(); }

    PlayWorld world;
};

// Two stickers with one picture.
RoomData TwinRoom() {
    RoomData room = MakeRoom({3, 2});
    MakeTwins(room, 0, 1);
    return room;
}

}  // namespace

TEST(AutoBot, GivesUpForGoodWhenNoRoomAppears) {
    TestWorld world;
    BuildAutoBotManager().EnableBot(true);
    // The timeout falls between 9.9 and 14.9 seconds. Matching the whole list of warnings also
    // shows that it is reported once, and F2 comes after it to show that a key wakes nothing up.
    world.StepSeconds(9.9);
    EXPECT_THAT(world.Logs().Warnings(), IsEmpty());
    world.StepSeconds(5);
    Hit(world, KeyCode::F2);

    EXPECT_THAT(world.Logs().Warnings(), ElementsAre("AutoBot: Timeout waiting for game components. Bot disabled."));
    EXPECT_FALSE(SceneObject::Find("AutoBotCanvas"));
}

TEST(AutoBot, MakesShallowDragsSteepEnoughToLift) {
    TestWorld world;
    const struct {
        // The expected offsets fit a direction scaled by 50 whose vertical part is then raised to
        // twice the horizontal one, keeping its sign. (-0.6, -0.8) gives (-30, -40), and as 40 is
        // less than 2 * 30, y becomes -60. (0, -1) is steep already and stays (0, -50).
        Vector2 direction;
        Vector2 offset;
    } cases[] = {{{1, 0}, {50, 100}}, {{0, -1}, {0, -50}}, {{-0.6f, -0.8f}, {-30, -60}}, {{0, 0}, {0, 0}}};
    for (const auto& c : cases) EXPECT_LT((SimulatedDrag::LiftOffset(c.direction) - c.offset).Magnitude(), 1e-3f);
}

TEST_F(AutoBotTest, PlacesTheFirstStickerThatCanStickAndSkipsOneTooFarAway) {
    RoomData room = MakeRoom({3, 2});
    // Sticker 0 has to wait for sticker 1, so the bot must pass over the first index and take the
    // second.
    StickerOf(room, 0).ParentStickerIndexes = {1};
    Begin(room);
    Hit(world, KeyCode::F2);
    EXPECT_EQ(Status(), "Status: Placing: ID 1");
    world.StepSeconds(DragSeconds);
    EXPECT_EQ(Status(), "Status: Placed #1");
    EXPECT_FALSE(world.GetSticker(0).IsAppeared());

    // With its parent placed, sticker 0 is next in turn, and its new position alone keeps it back.
    // A skip must not leave the input blocker up.
    world.GetSticker(0).GetTransform().SetPosition({60, 0, 0});
    Hit(world, KeyCode::F2);
    EXPECT_EQ(world.Logs().Count("AutoBot: Skipped - too far"), 1);
    EXPECT_FALSE(IsScreenBlocked());
}

TEST_F(AutoBotTest, OverlappingDragsPlaceEveryStickerOnceAndLeaveTheLockedPremiumStageAlone) {
    RoomData room = MakeRoom({4, 3, 2});
    MakeTwins(room, 0, 1);
    StickerOf(room, 1).ParentStickerIndexes = {3};
    Begin(room);
    Overlay().speedSlider->SetValue(0.1f);
    Hit(world, KeyCode::F3);
    ASSERT_TRUE(world.StepUntil([&] { return world.GetRoom().CurrentStageIndex() == 2; }));
    UIManager::Ins()->CloseAll();
    world.StepSeconds(5);

    // The first two stages hold 4 + 3 stickers, and the 2 of the last one stay untouched. An equal
    // number of drag lines shows that no sticker was dragged twice.
    EXPECT_EQ(Placed(), 7);
    EXPECT_EQ(world.Logs().Count("Drag Sticker"), 7);
    EXPECT_FALSE(IsScreenBlocked());
}

TEST_F(AutoBotTest, FinishesAStageInWhichThePlayerUsedATwinsOption) {
    Begin(TwinRoom());
    StickerPlayer player(world);
    // The option found for sticker 0 goes onto its twin, sticker 1. The bot has to match the
    // option that remains with sticker 0 to reach 3.
    ASSERT_TRUE(player.Place(*StickerMenu::Ins()->GetTutorialOption(&world.GetSticker(0)), world.GetSticker(1)));
    Hit(world, KeyCode::F3);
    EXPECT_TRUE(world.StepUntil([&] { return Placed() == 3; }));
}

TEST_F(AutoBotTest, SwitchedOffInMidDragItHandsTheGameBackAndIgnoresItsKeys) {
    Begin(MakeRoom({3, 2}));
    Hit(world, KeyCode::F3);
    world.StepSeconds(0.75);
    // Proves that a drag is under way; otherwise the switch-off below would test nothing.
    ASSERT_TRUE(IsScreenBlocked());
    Hit(world, KeyCode::F12);
    Hit(world, KeyCode::F2);
    world.StepSeconds(5);

    EXPECT_EQ(Placed(), 0);
    EXPECT_TRUE(Overlay().IsActiveAndEnabled());
    // Succeeds if the abandoned drag has given back both the input and the stickers.
    EXPECT_TRUE(StickerPlayer(world).PlaceNext());
}

TEST_F(AutoBotTest, ThePanelCanStopAutoPlayWhileAStickerIsHeld) {
    Begin(MakeRoom({3, 2}));
    PointerDriver mouse(world);
    mouse.ClickButton("BotTrigger");
    mouse.Click(Overlay().autoPlayButton->Object());
    ASSERT_TRUE(IsScreenBlocked());
    mouse.Click(Overlay().autoPlayButton->Object());
    world.StepSeconds(6);
    // The sticker in hand when auto-play stops is still placed, and no second one follows in six
    // seconds.
    EXPECT_EQ(Placed(), 1);

    const Vector2 trigger = PointerDriver::ScreenPoint(Overlay().triggerButton->Object());
    mouse.Drag(trigger, trigger - Vector2{0, 500}, 100);
    EXPECT_NEAR(PointerDriver::ScreenPoint(Overlay().triggerButton->Object()).y, trigger.y - 500, 15);
}

TEST_F(AutoBotTest, WithoutKeepPlayingItStopsWhenNothingIsLeft) {
    Begin(MakeRoom({1, 1, 2}));
    Overlay().autoToggle->SetIsOn(false);
    Hit(world, KeyCode::F3);
    // The first stage has a single sticker. Once it is taken up nothing else can start, so
    // auto-play ends, and the long wait shows that the next stage is not begun.
    world.StepSeconds(1.1);
    EXPECT_EQ(Status(), "Status: Auto-play stopped");
    world.StepSeconds(10);
    EXPECT_EQ(Placed(), 1);
}

TEST_F(AutoBotTest, PressesEachOfferButtonOncePerShowing) {
    Begin(MakeRoom({3, 2}));
    std::vector<std::string> pressed;
    const auto addButtons = [&](Component& popup, std::vector<std::string> names) {
        for (const std::string& name : names) {
            auto& button = Kit::AddRect(popup, name).Object().AddComponent<Button>();
            button.OnClick().Bind([&pressed, name] { pressed.push_back(name); });
        }
    };
    const auto show = [&](Popup& popup) {
        // Clearing the list and hiding the popup make every call a new showing. The five frames in
        // between would reveal a button pressed twice in one showing.
        pressed.clear();
        popup.Object().SetActive(true);
        world.Step(5);
        popup.Object().SetActive(false);
        world.Step();
        return pressed;
    };
    const auto bare = [] { return &Kit::AddRect(UIManager::Ins()->PopupParent(), "Popup").Object(); };

    auto& premium = bare()->AddComponent<PopupPremium>();
    addButtons(premium, {"GET", "Skip", "ButtonGet", "forget"});
    // Letter case counts: GET is passed over, while forget is pressed.
    EXPECT_THAT(show(premium), ElementsAre("ButtonGet", "forget"));
    EXPECT_THAT(show(premium), ElementsAre("ButtonGet", "forget"));

    auto& dropBox = bare()->AddComponent<PopupDropBox>();
    addButtons(dropBox, {"GotIt", "SkipOpening", "OPEN", "Claim"});
    // The order is the bot's own, for GotIt was added first and is pressed last.
    EXPECT_THAT(show(dropBox), ElementsAre("OPEN", "Claim", "GotIt"));
}
