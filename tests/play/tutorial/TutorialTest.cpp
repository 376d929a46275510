/*
 * Follows the hand that teaches dragging in the first level, and the zoom marker that takes over
 * after three sticks. The hand runs in rounds through the states Pressing, Moving, Resting and
 * Pausing, from the option of the next sticker to its target, and the tests time each state in
 * game seconds. Most tests run a whole GameWorld, since the end of the tutorial is saved in
 * GamePref and has to outlast a relaunch. The last one uses a TrayWorld with a room made to leave
 * the hand without an option.
 */
#include "play/tutorial/Tutorial.h"

#include <gmock/gmock.h>

#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "play/screen/CanvasGame.h"
#include "shell/GameConf.h"
#include "tests/support/GameWorld.h"
#include "tests/support/MakeRoom.h"
#include "tests/support/TrayWorld.h"
#include "tests/support/UILayout.h"

using testing::HasSubstr;
using testing::SizeIs;

namespace {

// Exact in binary, so that the tutorial's pauses add up to their length.
constexpr double Frame = 1.0 / 64;
// Less than a frame: every wait of the tutorial is a whole number of them.
constexpr double Slack = Frame / 2;
constexpr Vector2 OnBoard{540, 1000};

Tutorial& Tut() { return *Tutorial::Ins(); }
bool IsShown(const Component& mark) { return mark.Object().ActiveSelf(); }
bool IsInState(int state) { return Tut().CurrentState() == state; }
// Leaves z out, so that things drawn at different depths can still count as being in the same
// place.
float Gap(const Transform& a, const Transform& b) {
    const Vector3 apart = a.Position() - b.Position();
    return Vector2{apart.x, apart.y}.Magnitude();
}
// The option that the hand shows now.
StickerOption& Demonstrated() { return *Ref(StickerMenu::Ins()->GetTutorialOption(Room::Ins()->NextSticker())); }
Sticker& TargetOf(const StickerOption& option) { return *option.Stickers().front(); }

// Where a sticker's picture lies on the screen.
Rect OnScreen(const Sticker& sticker) {
    const Rect bounds = sticker.GetSprite()->Bounds();
    const Transform& drawn = sticker.spriteRenderer->GetTransform();
    const auto corner = [&](Vector2 at) {
        const Vector3 world = drawn.TransformPoint({bounds.PointAt(at).x, bounds.PointAt(at).y, 0});
        return RectTransformUtility::WorldToScreenPoint(Camera::Main().Get(), world);
    };
    const Vector2 a = corner({0, 0});
    const Vector2 b = corner({1, 1});
    // A mirrored sticker swaps its corners on the screen, and FromMinMax needs the smaller values
    // first.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// The hand's finger is on the sticker's picture, and its own picture covers little of it.
void ExpectPointsWithoutHiding(const Sticker& target) {
    const RectTransform& hand = *Tut().handTransform;
    const Rect silhouette = OnScreen(target);
    // The hand belongs to a canvas and the sticker to the board, so each goes through its own
    // camera to screen pixels, where the two can be compared.
    const Vector2 finger =
        RectTransformUtility::WorldToScreenPoint(RectTransformUtility::CameraOf(hand), hand.Position());
    EXPECT_TRUE(silhouette.Contains(finger)) << "the finger is on the silhouette";
    const float covered = UILayout::SharedArea(UILayout::OnScreen(hand), silhouette);
    EXPECT_LT(covered / (silhouette.width * silhouette.height), 0.2f) << "the hand covers the silhouette";
}

class Tutorials : public testing::Test {
protected:
    // A new player, whose first level opens by itself.
    void StartFirstLevel() {
        world.LaunchToLevel();
        StepUntil([] { return Tut().IsDragTutoring(); });
    }
    void StepUntil(const std::function<bool()>& condition, int maxFrames = 1200) {
        // ASSERT_TRUE leaves this helper alone, not the test that called it. After a timeout the
        // test is marked as failed but runs on.
        ASSERT_TRUE(world.StepUntil(condition, maxFrames));
    }
    double SecondsUntil(const std::function<bool()>& condition, int maxFrames = 1200) {
        const double start = Time::Time();
        // An EXPECT, because ASSERT macros need a function that returns void. The result is game
        // time, in steps of one Frame.
        EXPECT_TRUE(world.StepUntil(condition, maxFrames));
        return Time::Time() - start;
    }
    // A free sticker of the tray that is not the one the hand shows.
    StickerOption& AnotherOption() {
        for (const auto& option : StickerMenu::Ins()->Scrolls().front()->Options()) {
            Sticker& own = *option->Stickers().front();
            // Passes over stickers that cannot be stuck yet or have already been dropped, since
            // placing those would fail.
            if (option.Get() != &Demonstrated() && own.CanStick() && !own.IsAppeared()) return *option;
        }
        throw std::runtime_error("the tray offers no other sticker");
    }

    GameWorld world{EngineOptions{.fixedDelta = Frame}};
};

TEST_F(Tutorials, TheHandPressesTravelsReleasesFadesPausesAndStartsAgain) {
    StartFirstLevel();
    Tut().handSpeed = 0.5f;
    const StickerOption& option = Demonstrated();
    const Transform& holder = option.StickerTransform();
    const Transform& hand = *Tut().handTransform;
    EXPECT_TRUE(IsShown(hand));
    EXPECT_LT(Gap(hand, holder), 0.01f);
    EXPECT_TRUE(Tut().upObj->ActiveSelf());

    // Counted from the frame in which the tutorial began, which the test sees only at its end.
    EXPECT_NEAR(SecondsUntil([] { return Tut().downObj->ActiveSelf(); }), 0.25, Frame);
    EXPECT_TRUE(IsShown(*Tut().circleTransform));
    EXPECT_LT(Gap(*Tut().circleTransform, holder), 0.01f);
    EXPECT_EQ(Tut().handGroup->Alpha(), 1.0f) << "faded in over the first quarter second";
    EXPECT_NEAR(SecondsUntil([] { return IsInState(Tutorial::Moving); }), 0.5, Slack);

    const Vector3 setOff = hand.Position();
    world.Step();
    EXPECT_NEAR(Vector3::Distance(hand.Position(), setOff), 0.5 / 64, 1e-4);
    // At half a unit a second the default 1200 frames, 18.75 s, would cover about 9.4 units. 4000
    // frames allow for 62.5 s.
    const double seconds = SecondsUntil([] { return IsInState(Tutorial::Resting); }, 4000);
    const double distance = Vector3::Distance(hand.Position(), setOff);
    // The tolerance is the time for 0.1 units, 0.2 s, plus two frames, about 0.23 s together. A
    // detour or a change of speed would take longer or shorter than that.
    EXPECT_NEAR(seconds, distance / 0.5, 0.1 / 0.5 + 2 * Frame) << "straight there at its speed";
    ExpectPointsWithoutHiding(TargetOf(option));
    EXPECT_EQ(Tut().circleTransform->LocalScale(), Vector3::Uniform(2)) << "the ripple has spread";
    EXPECT_EQ(Tut().circleImage->GetColor().a, 0.0f);

    // The hand stays down for 0.25 s, lets go and is gone 0.75 s later, then waits 1 s unseen. The
    // second round repeats the first: 0.25 s raised and 0.5 s pressed before it moves.
    EXPECT_NEAR(SecondsUntil([] { return Tut().upObj->ActiveSelf(); }), 0.25, Slack);
    EXPECT_NEAR(SecondsUntil([] { return IsInState(Tutorial::Pausing); }), 0.75, Slack);
    EXPECT_EQ(Tut().handGroup->Alpha(), 0.0f);
    EXPECT_NEAR(SecondsUntil([] { return IsInState(Tutorial::Pressing); }), 1.0, Slack);
    EXPECT_LT(Gap(hand, holder), 0.01f);
    EXPECT_NEAR(SecondsUntil([] { return Tut().downObj->ActiveSelf(); }), 0.25, Slack);
    EXPECT_NEAR(SecondsUntil([] { return IsInState(Tutorial::Moving); }), 0.5, Slack);
}

TEST_F(Tutorials, ThreeSticksAnywhereEndItAndTheMarkerOnTheNextTargetGoesWithAPan) {
    StartFirstLevel();
    StickerOption& other = AnotherOption();
    ASSERT_TRUE(world.Player().Place(other, *other.Stickers().front()));
    EXPECT_EQ(Tut().Count(), 1) << "a stick on another target counts too";
    // The stick elsewhere does not stop the demonstration: the hand carries on to the target of
    // the sticker that is next.
    StepUntil([] { return IsInState(Tutorial::Resting); });
    EXPECT_TRUE(IsShown(*Tut().handTransform));
    ExpectPointsWithoutHiding(TargetOf(Demonstrated()));

    ASSERT_TRUE(world.Player().PlaceNext());
    EXPECT_TRUE(Tut().IsDragTutoring());
    ASSERT_TRUE(world.Player().PlaceNext());
    EXPECT_FALSE(Tut().IsDragTutoring());
    EXPECT_FALSE(IsShown(*Tut().handTransform));
    EXPECT_FALSE(GamePref::Ins().IsDragTut);
    ASSERT_TRUE(Tut().IsZoomTutoring());
    EXPECT_TRUE(IsShown(*Tut().zoomTransform));
    EXPECT_LT(Gap(*Tut().zoomTransform, Room::Ins()->NextSticker()->GetTransform()), 0.01f);

    // Panning the board by 200 is enough to end the zoom tutorial, without any zooming.
    world.Pointer().Drag(OnBoard, OnBoard + Vector2{200, 0});
    EXPECT_FALSE(Tut().IsZoomTutoring());
    EXPECT_FALSE(IsShown(*Tut().zoomTransform));

    world.Quit();
    world.Restart();
    // Reads the stored text rather than GamePref, so the flag must really have been written out
    // when the game quit.
    EXPECT_THAT(Prefs::GetString("GamePref"), HasSubstr(R"("IsDragTut":false)"));
}

TEST_F(Tutorials, AFirstLevelReopenedWithTwoStickersStuckEndsAtTheNextStick) {
    StartFirstLevel();
    ASSERT_TRUE(world.Player().PlaceNext());
    ASSERT_TRUE(world.Player().PlaceNext());
    world.Relaunch();
    world.StepUntilPlayable();
    StepUntil([] { return Tut().IsDragTutoring(); });
    // The count comes back from the two stickers already stuck in the saved room. Starting from 0
    // would ask for three more, and the single stick below would not end the tutorial.
    EXPECT_EQ(Tut().Count(), 2);
    EXPECT_TRUE(IsShown(*Tut().handTransform));

    ASSERT_TRUE(world.Player().PlaceNext());
    EXPECT_FALSE(Tut().IsDragTutoring());
    EXPECT_TRUE(Tut().IsZoomTutoring());
}

TEST_F(Tutorials, LeavingTheFirstLevelDuringTheTutorialEndsItForGood) {
    StartFirstLevel();
    ASSERT_TRUE(world.Player().PlaceNext());
    // Leaving after one stick of three clears IsDragTut as finishing does, so reopening the level
    // brings no hand back.
    CanvasGame::Ins()->OnClickHome();
    world.StepUntilHome();
    EXPECT_FALSE(Tut().IsDragTutoring());
    EXPECT_FALSE(IsShown(*Tut().handTransform));
    EXPECT_FALSE(GamePref::Ins().IsDragTut);

    world.Relaunch();
    world.OpenLevel(0);
    world.StepSeconds(2);
    EXPECT_FALSE(Tut().IsDragTutoring());
    EXPECT_FALSE(IsShown(*Tut().handTransform));
}

// Stickers 0 and 1 share a picture: the option of 0 dropped on 1 leaves 0 next, and no option leads with it.
TEST(TutorialWithoutAnOption, ShowsNoHandForThatRoundWarnsOnceAndStillEndsAtTheThirdStick) {
    RoomData room = MakeRoom({4, 1});
    MakeTwins(room, 0, 1);
    TrayWorld world(Frame);
    world.Load(room);
    ASSERT_TRUE(world.StepUntil([] { return Tut().IsDragTutoring(); }));
    GameConf::Ins().SnapDistance = 2;
    world.Drop(0, world.PositionOf(1));
    ASSERT_TRUE(world.StepUntil([&] { return world.GetSticker(1).IsStuck(); }));
    world.StepSeconds(1);
    EXPECT_FALSE(IsShown(*Tut().handTransform));
    // One warning for the whole second without an option, so it is not repeated in each frame.
    EXPECT_THAT(world.Logs().Warnings(), SizeIs(1));
    EXPECT_TRUE(Tut().IsDragTutoring());

    // Option 1 fills the twin that was left over. Sticker 2 is next then, and its own option is
    // still in the tray. This is the second stick, so PlaceNext below makes the third.
    ASSERT_TRUE(world.Player.Place(world.Option(1), world.GetSticker(0)));
    world.StepSeconds(1);
    EXPECT_TRUE(IsShown(*Tut().handTransform)) << "the next round has its option again";
    EXPECT_THAT(world.Logs().Warnings(), SizeIs(1));
    ASSERT_TRUE(world.Player.PlaceNext());
    EXPECT_FALSE(Tut().IsDragTutoring());
    EXPECT_TRUE(Tut().IsZoomTutoring());

    Tut().StopZoomTutorial();
    // An emptied room has no next sticker. Starting the zoom tutorial must then warn a second time
    // and leave the marker hidden.
    world.GetRoom().Clear();
    Tut().StartZoomTutorial();
    EXPECT_FALSE(Tut().IsZoomTutoring()) << "no sticker is left to point at";
    EXPECT_FALSE(IsShown(*Tut().zoomTransform));
    EXPECT_THAT(world.Logs().Warnings(), SizeIs(2));
}

}  // namespace
