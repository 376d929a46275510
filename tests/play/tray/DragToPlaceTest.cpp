/*
 * Plays single rooms through a simulated pointer and follows a sticker out of the tray: the choice
 * between scrolling and lifting, the carry, the drop, then the flight to its target or the return
 * to its slot. A test loads a RoomData into a TrayWorld and steers the pointer itself or leaves
 * the gesture to world.Drop and world.Player. The helpers read the running game through
 * CanvasGame::Ins(), so a world has to exist first. Flight, fold and return take game time, so the
 * seconds stepped before a check decide which phase it sees.
 */
#include <gmock/gmock.h>

#include "platform/haptics.h"
#include "play/board/InputManager.h"
#include "play/level/LevelManager.h"
#include "play/screen/CanvasGame.h"
#include "play/sticker/StickerHighlighter.h"
#include "play/tray/Tweezers.h"
#include "play/tray/X.h"
#include "shell/GameConf.h"
#include "shell/popups/UIManager.h"
#include "tests/support/TrayWorld.h"

using Direction = StickerOption::Direction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vector3 EmptyFloor{0.0f, -4.5f};

const X* WrongMark() { return CanvasGame::Ins()->Object().GetComponentInChildren<X>(); }
bool IsHighlighted(const Sticker& sticker) { return sticker.Object().GetComponentInChildren<StickerHighlighter>(); }
// Both halves have to hang directly from the owner. Given the Tweezers component itself, this asks
// whether they are back at their own parent, holding nothing.
bool HasTweezers(const Component& owner) {
    const Tweezers& tweezers = *CanvasGame::Ins()->tweezers;
    return tweezers.front->Parent() == &owner.GetTransform() && tweezers.back->Parent() == &owner.GetTransform();
}

// Stickers 0 and 1 share a picture.
RoomData RoomWithTwins() {
    // MakeRoom takes the sticker count of each stage, the premium stage last. Here that puts
    // stickers 0, 1 and 2 in the tray first.
    RoomData room = MakeRoom({3, 1});
    MakeTwins(room, 0, 1);
    return room;
}

}  // namespace

TEST(DragToPlace, TheFirstMovementPastTheThresholdChoosesBetweenScrollingAndLifting) {
    struct Case {
        Vector2 travel;
        Direction expected;
    };
    // A travel of exactly 10 decides nothing, 10.125 does. Past that, sideways has to outweigh
    // upright clearly: 15 to 10, a ratio of 1.5, is still vertical, while 16 to 10 is horizontal.
    // The sign plays no part.
    for (const Case c : {Case{{0, 10}, Direction::None}, Case{{0, 10.125f}, Direction::Vertical},
                         Case{{15, 10}, Direction::Vertical}, Case{{16, 10}, Direction::Horizontal},
                         Case{{-16, -10}, Direction::Horizontal}, Case{{0, -20}, Direction::Vertical}}) {
        TrayWorld world;
        world.Load(MakeRoom({1, 1}));
        PointerDriver& pointer = world.Player.Pointer();
        pointer.Press({540, 180});
        // This move already covers 20, yet the {0, 10} case below stays undecided. The travel is
        // thus measured from here and not from the press.
        pointer.Move({540, 200});
        pointer.Move(pointer.Position() + c.travel);
        EXPECT_EQ(world.Option(0).DragDirection(), c.expected) << c.travel.x << ", " << c.travel.y;
        EXPECT_TRUE(LevelManager::Ins()->IsTimerStarted());
    }
}

TEST(DragToPlace, ASidewaysDragScrollsTheRowAndNeverLifts) {
    TrayWorld world;
    world.Load(MakeRoom({12, 1}));
    const Vector2 start = PointerDriver::ScreenPoint(world.Option(2).StickerHolder());
    PointerDriver finger(world, 0);
    finger.Press(start);
    finger.Glide(start + Vector2{-400, 0}, 20);
    // The sideways choice holds for the rest of the gesture. Otherwise these 800 upwards could
    // lift the sticker or shift the board.
    finger.Glide(start + Vector2{-400, 800});
    const Vector2 moved = PointerDriver::ScreenPoint(world.Option(2).StickerHolder()) - start;
    EXPECT_NEAR(moved.x, -400, 25);
    EXPECT_EQ(moved.y, 0);
    EXPECT_EQ(world.GetRoom().Parent().Position(), Vector3());
}

TEST(DragToPlace, ALiftedStickerRidesAboveTheFingerInTweezersAtItsSizeOnTheBoard) {
    struct Case {
        Vector2 screen;
        float canvasScale;
    };
    // The canvas scale follows the width: 1080 gives 1 at either height, and 1620 gives 1620 /
    // 1080 = 1.5.
    for (const Case c : {Case{{1080, 1920}, 1}, Case{{1080, 2400}, 1}, Case{{1620, 2880}, 1.5f}}) {
        SCOPED_TRACE(c.screen.y);
        EngineOptions options;
        options.screenWidth = static_cast<int>(c.screen.x);
        options.screenHeight = static_cast<int>(c.screen.y);
        TrayWorld world(options);
        world.Load(MakeRoom({8, 1}));
        world.GetRoom().Parent().SetLocalScale(Vector3::Uniform(2));
        StickerOption& option = world.Option(1);
        ASSERT_TRUE(world.Player.Lift(option));
        world.Player.Pointer().Glide({500, 700});

        const Rect held = RectTransformUtility::ScreenRect(option.StickerTransform());
        EXPECT_NEAR(held.Center().x, 500, 0.5);
        EXPECT_NEAR(held.Center().y, 700 + 400 * c.canvasScale, 0.5);
        // The width follows the board's scale of 2 and the screen height: 320 pixels at 1920, 400
        // at 2400 and 480 at 2880. The distance above the finger is a canvas length instead: 400,
        // 400 and 600.
        EXPECT_NEAR(held.width, 2 * 1.6f * c.screen.y / 19.2f, 0.5);
        EXPECT_TRUE(HasTweezers(option.StickerHolder()));
        EXPECT_TRUE(UIManager::Ins()->inputBlocker->ActiveSelf());
        // Options 0 and 2 end up one option width of 300 apart. With the slot of option 1 still
        // open it would be 600.
        const float gap = PointerDriver::ScreenPoint(world.Option(2).Object()).x -
                          PointerDriver::ScreenPoint(world.Option(0).Object()).x;
        EXPECT_NEAR(gap, 300 * c.canvasScale, 0.5) << "the row closes over its slot";
    }
}

TEST(DragToPlace, ADropOnItsTargetFliesThereFoldsAndIsCounted) {
    TrayWorld world;
    world.Load(MakeRoom({3, 1}));
    const Sticker& sticker = world.GetSticker(1);
    const StickerOption& option = world.Option(1);
    world.Drop(1, world.PositionOf(1) + Vector3{0.6f, 0.5f});
    EXPECT_TRUE(sticker.IsAppeared());
    EXPECT_FALSE(InputManager::Ins()->Enabled());
    EXPECT_FALSE(UIManager::Ins()->inputBlocker->ActiveSelf());

    // The drop missed by about 0.78, and 0.4 s later the tray's sticker has flown onto the target
    // while the board's own is still transparent. At 0.7 s input is back although the fold runs
    // on. At 1.5 s the sticker is stuck and recorded in the room's state.
    world.StepSeconds(0.4);
    EXPECT_LT(sticker.spriteRenderer->GetColor().a, 0.02f);
    EXPECT_LT(Vector3::Distance(option.StickerHolder().Position(), world.PositionOf(1)), 0.05f);
    world.StepSeconds(0.3);
    EXPECT_TRUE(InputManager::Ins()->Enabled());
    EXPECT_FALSE(option.Object().ActiveSelf());
    EXPECT_TRUE(HasTweezers(*CanvasGame::Ins()->tweezers));
    EXPECT_FALSE(sticker.IsStuck()) << "the fold is still running";

    world.StepSeconds(0.8);
    EXPECT_TRUE(sticker.IsStuck());
    EXPECT_THAT(world.GetRoom().GetRoomState()->CompletedStageStickerIds, ElementsAre(1));
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST(DragToPlace, ADropIsTakenOnlyNearerThanTheSnapDistance) {
    struct Case {
        float snapDistance;
        float miss;
        bool isTaken;
    };
    // The comparison is strict: a miss of 0 against a distance of 0 is refused. The panning test
    // below uses a SnapDistance of 0 to have its drop refused.
    for (const Case c : {Case{1, 0.97f, true}, Case{1, 1.03f, false}, Case{2, 1.9f, true}, Case{0, 0, false}}) {
        TrayWorld world;
        world.Load(MakeRoom({3, 1}));
        GameConf::Ins().SnapDistance = c.snapDistance;
        world.Drop(1, world.PositionOf(1) + Vector3{c.miss, 0});
        EXPECT_EQ(world.GetSticker(1).IsAppeared(), c.isTaken) << c.miss << " of " << c.snapDistance;
    }
}

TEST(DragToPlace, AWrongDropGoesBackAndIsMarkedOnlyOnTheBoard) {
    for (const bool isOnBoard : {true, false}) {
        TrayWorld world;
        // The first of a long row, which has to come back into full view.
        world.Load(MakeRoom({8, 1}));
        StickerOption& option = world.Option(0);
        const Rect home = RectTransformUtility::ScreenRect(option.StickerTransform());
        // A drop 0.45 above TopTransform still counts as the tray: the sticker goes back with the
        // same haptic but without a mark.
        const Vector3 drop = isOnBoard ? EmptyFloor : world.List().TopTransform().Position() + Vector3{0, 0.45f};
        world.Drop(0, drop);
        EXPECT_THAT(Haptics::Triggered(), ElementsAre(HapticType::MediumImpact));
        ASSERT_EQ(WrongMark() != nullptr, isOnBoard);
        if (isOnBoard) {
            EXPECT_LT(Vector3::Distance(WrongMark()->GetTransform().Position(), drop), 0.01f);
        }

        world.StepSeconds(1.6);
        const Rect back = RectTransformUtility::ScreenRect(option.StickerTransform());
        EXPECT_LT(Vector2::Distance(back.Min(), home.Min()) + Vector2::Distance(back.Max(), home.Max()), 0.5f);
        EXPECT_EQ(WrongMark(), nullptr);
        EXPECT_TRUE(HasTweezers(*CanvasGame::Ins()->tweezers));
        EXPECT_EQ(world.List().progressText->Text(), "0 / 8");
    }
}

TEST(DragToPlace, AStickerIsRefusedUntilItsParentsArePlaced) {
    RoomData room = MakeRoom({3, 1});
    StickerOf(room, 0).ParentStickerIndexes = {2};
    TrayWorld world;
    world.Load(room);
    EXPECT_FALSE(world.Player.Place(world.Option(0), world.GetSticker(0)));
    EXPECT_NE(WrongMark(), nullptr);
    world.StepSeconds(0.6);
    ASSERT_TRUE(world.Player.Place(world.Option(2), world.GetSticker(2)));
    // The refusal leaves nothing behind: the same option is accepted once its parent, sticker 2,
    // has been placed.
    EXPECT_TRUE(world.Player.Place(world.Option(0), world.GetSticker(0)));
}

TEST(DragToPlace, AnOptionLandsOnTheNearestFreeTwinAndGivesItItsPicture) {
    RoomData room = RoomWithTwins();
    const SpritePtr picture = Sprite::Load("ui/star.svg");
    StickerOf(room, 0).StickerSprite = picture;
    TrayWorld world;
    world.Load(room);
    GameConf::Ins().SnapDistance = 2;
    // The point lies 60% of the way from twin 0 to twin 1, so 1 is nearer, at 0.4 of their
    // distance against 0.6, even though the option belongs to 0.
    world.Drop(0, Mathf::Lerp(world.PositionOf(0), world.PositionOf(1), 0.6f));
    world.StepSeconds(1.5);
    EXPECT_FALSE(world.GetSticker(0).IsAppeared());
    EXPECT_TRUE(world.GetSticker(1).IsStuck());
    EXPECT_EQ(world.GetSticker(1).GetSprite(), picture);

    world.Drop(1, world.PositionOf(1));
    EXPECT_NE(WrongMark(), nullptr) << "that twin is taken";
    world.StepSeconds(0.6);
    EXPECT_TRUE(world.Player.Place(world.Option(1), world.GetSticker(0)));
}

TEST(DragToPlace, OfTwoTwinsAtTheSameDistanceTheOptionsOwnIsTaken) {
    RoomData room = RoomWithTwins();
    // With equal distances, a search that kept the first sticker it found would give 0 to option 1
    // and fail here.
    StickerOf(room, 0).LocalPos = StickerOf(room, 1).LocalPos;
    TrayWorld world;
    world.Load(room);
    world.Drop(1, world.PositionOf(1));
    EXPECT_FALSE(world.GetSticker(0).IsAppeared());
    EXPECT_TRUE(world.GetSticker(1).IsAppeared());
}

TEST(DragToPlace, EveryFifthWrongDropHighlightsTheTargetUnlessAHintIsRunning) {
    for (const bool isHintRunning : {false, true}) {
        TrayWorld world;
        world.Load(MakeRoom({3, 1}));
        if (isHintRunning) world.GetRoom().StartHintCount();
        for (int drop = 1; drop <= 10; ++drop) {
            world.Drop(1, EmptyFloor);
            world.StepSeconds(0.6);
            // True at drops 5 and 10, so the count goes on after the first highlight.
            EXPECT_EQ(IsHighlighted(world.GetSticker(1)), drop % 5 == 0 && !isHintRunning) << drop;
            // Takes the highlight off again, otherwise drop 6 could find the one from drop 5.
            world.GetSticker(1).StopHint();
        }
    }
}

TEST(DragToPlace, AStickerCaughtOnItsWayBackIsHeldLikeAnyOther) {
    TrayWorld world;
    world.Load(MakeRoom({1, 1}));
    PointerDriver& pointer = world.Player.Pointer();
    world.Drop(0, world.Option(0).GetTransform().Position() + Vector3{0, 1});
    // Presses the slot while the sticker is still on its way there. With the finger at 300 it must
    // hang at 300 + 400 = 700, as after an ordinary lift, and the second stepped afterwards shows
    // that the return no longer pulls at it.
    pointer.Press({540, 180});
    pointer.Glide({540, 300}, 3);
    world.StepSeconds(1);
    EXPECT_NEAR(PointerDriver::ScreenPoint(world.Option(0).StickerHolder()).y, 700, 1);
}

TEST(DragToPlace, AStickerInFlightCannotBeLiftedAgain) {
    RoomData room = RoomWithTwins();
    TrayWorld world;
    world.Load(room);
    // So low that its slot in the row stays partly open.
    const Vector3 low = world.Option(1).GetTransform().Position() + Vector3{0, 2};
    world.GetSticker(1).GetTransform().SetPosition(low);
    const StickerOption& option = world.Option(1);
    world.Drop(1, low);
    ASSERT_TRUE(world.GetSticker(1).IsAppeared());
    const Vector2 slot = PointerDriver::ScreenPoint(option.Object());
    // Presses the slot in mid-flight and drags upwards, which would lift an option at rest. The
    // first drop must still finish and be counted once.
    world.Player.Pointer().Drag(slot, slot + Vector2{0, 200}, 4);
    world.StepSeconds(1.5);
    EXPECT_TRUE(world.GetSticker(1).IsStuck());
    EXPECT_EQ(world.List().progressText->Text(), "1 / 3");
}

TEST(DragToPlace, AStickerPressedAsThePlayerLeavesStaysInTheTray) {
    TrayWorld world;
    world.Load(MakeRoom({2, 1}));
    PointerDriver& pointer = world.Player.Pointer();
    pointer.Press(PointerDriver::ScreenPoint(world.Option(0).Object()));
    CanvasGame::Ins()->OnClickHome();
    pointer.Glide(pointer.Position() + Vector2{0, 300});
    EXPECT_EQ(world.Option(0).DragDirection(), StickerOption::Direction::None);
}

TEST(DragToPlace, AStickerHeldAtAnEdgePansTheBoardUntilItIsDropped) {
    struct Case {
        Vector2 finger;
        Vector2 pixelsPerFrame;
    };
    // The board moves away from the edge that the finger is near, 2 pixels a frame on each axis.
    // Near a corner both axes move, and in the middle neither does.
    for (const Case c : {Case{{100, 800}, {2, 0}}, Case{{1000, 800}, {-2, 0}}, Case{{540, 100}, {0, 2}},
                         Case{{100, 1400}, {2, -2}}, Case{{540, 800}, {0, 0}}}) {
        TrayWorld world;
        world.Load(MakeRoom({3, 1}));
        Transform& board = world.GetRoom().Parent();
        board.SetLocalScale(Vector3::Uniform(2.5f));
        GameConf::Ins().SnapDistance = 0;
        ASSERT_TRUE(world.Player.Lift(world.Option(1)));
        world.Player.Pointer().Move(c.finger);
        const Vector3 before = board.Position();
        // Fifty frames held and fifty after the release, yet 50 * 2 = 100 pixels are expected, so
        // panning on after the drop would fail. The factor 100 below turns world units into
        // pixels.
        world.Step(50);
        world.Player.Release();
        world.Step(50);
        const Vector2 pixels = (board.Position() - before).XY() * 100;
        EXPECT_LT(Vector2::Distance(pixels, c.pixelsPerFrame * 50), 0.1f) << c.finger.x << ", " << c.finger.y;
    }
}

TEST(DragToPlace, TheFirstRoomOfTheCatalogueCanBePlayedToTheWin) {
    TrayWorld world;
    world.LoadLevel(0);
    world.Player.PlayRoom();
    EXPECT_TRUE(LevelManager::Ins()->IsWin());
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}
