/*
 * Checks which sticker a hint picks, how the board zooms onto it and how long a chain of hints
 * lasts. The tests load a room, ask for a hint by hand or by routine, and then read the one shared
 * highlight to learn which sticker it sits on. Time moves only when the world is stepped, so zooms
 * and delays are checked after an explicit step.
 */
#include "play/sticker/StickerHighlighter.h"
#include "tests/play/room/RoomFixture.h"

namespace {

class RoomHints : public RoomFixture {
protected:
    static constexpr int None = -1;

    // The highlight hangs under the sticker it marks, so the sticker is found through its parents.
    // The active check comes first because a highlight that is off has no sticker above it.
    static int Highlighted() {
        const SceneObject& highlight = StickerHighlighter::Ins()->Object();
        return highlight.ActiveSelf() ? highlight.GetComponentInParent<Sticker>()->Id() : None;
    }

    // StartHintCount comes first so that the hint opens a chain; Hint alone marks a single
    // sticker.
    void PressHint() {
        TheRoom().StartHintCount();
        TheRoom().Hint();
    }
};

}  // namespace

TEST_F(RoomHints, ZoomOntoTheNextStickerAsFarAsItsWidthAndTheBoardsBoundsAllow) {
    struct Case {
        const char* name;
        int outlineWidth;
        float roomScale, uiScale;
        Vector2 stickerPos;
        Vector3 boardPos;
        float zoom;
    };
    // The board moves opposite to the zoomed sticker: (2, -1) at zoom 1.5 lies at (3, -1.5), so
    // the board goes to (-3, 1.5). Near the edge, -5 would ask for 7.5, but the board stops at
    // 36/7, about 5.14.
    const Case cases[] = {
        {"small", 200, 1, 1, {2, -1}, {-3, 1.5f}, 1.5f},
        {"wide, in a large room on a narrow screen", 360, 2, 1.25f, {0.5f, 0}, {-1.5f, 0}, 1.2f},
        {"near the edge", 200, 1, 1, {-5, 1}, {36 / 7.0f, -1.5f}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomData room = MakeRoom({2, 1});
        room.RoomScale = c.roomScale;
        StickerOf(room, 0).LocalPos = c.stickerPos;
        StickerOf(room, 0).OutlineSprite = Sprite::Create(Texture::FromPicture(Picture(c.outlineWidth, 10)));
        world.Load(room);
        UIManager::Ins()->SetUIScale(c.uiScale);

        EXPECT_EQ(TheRoom().Hint(), &world.GetSticker(0));
        world.StepSeconds(0.6);

        ExpectBoardAt(c.boardPos, c.zoom);
        EXPECT_EQ(Highlighted(), 0);
    }
}

TEST_F(RoomHints, OnePressLeadsThroughThreeStickersAsEachHintedOneIsStuck) {
    world.Load(MakeRoom({6, 1}));
    PressHint();

    // Placing 1 leaves the hint on 0, and placing 0 then passes over 1, which is already stuck.
    // After 3 the chain is used up, although 4 and 5 are still to be placed.
    const std::pair<int, int> placedThenHinted[] = {{1, 0}, {0, 2}, {2, 3}, {3, None}};
    for (const auto& [placed, hinted] : placedThenHinted) {
        world.Place(placed);
        EXPECT_EQ(Highlighted(), hinted) << "after placing " << placed;
    }
}

TEST_F(RoomHints, AFinishedStageEndsTheChain) {
    world.Load(MakeRoom({1, 2, 1}));
    PressHint();

    world.Place(0);

    EXPECT_EQ(Highlighted(), None);
    EXPECT_EQ(TheRoom().HintCount(), 0);
}

TEST_F(RoomHints, PassOverStickersThatAreStillFoldingUntilNoneIsLeft) {
    world.Load(MakeRoom({1, 1}));

    // The fold has begun but the sticker is not stuck yet; that is enough for the search to pass
    // over it, even into the next stage.
    world.GetSticker(0).HideShadow(true, nullptr);
    EXPECT_EQ(TheRoom().NextSticker(), &world.GetSticker(1));

    world.GetSticker(1).HideShadow(true, nullptr);
    PressHint();
    EXPECT_EQ(Highlighted(), None);
    EXPECT_EQ(TheRoom().HintCount(), 0);
}

TEST_F(RoomHints, OneOnAPremiumStickerThatIsThenSkippedStaysOutOfThePhoto) {
    world.Load(MakeRoom({1, 2}));
    world.GetSticker(0).HideShadow(true, &world.GetSticker(0));
    ASSERT_EQ(TheRoom().Hint(), &world.GetSticker(1));
    LevelManager::Ins()->CompleteLevel();
    EXPECT_FALSE(StickerHighlighter::Ins()->Object().ActiveSelf());
}

TEST_F(RoomHints, TheStickerAfterTheHintTutorialZoomsTheBoardBack) {
    for (bool isTutorialPending : {true, false}) {
        // Without this the second round would resume the stickers placed in the first.
        GamePref::Ins().RoomStateDict.Clear();
        GamePref::Ins().IsHintTut = isTutorialPending;
        world.Load(MakeRoom({14, 1}));
        TheRoom().Parent().SetLocalScale(Vector3::Uniform(2));

        for (int id = 0; id < 12; ++id) world.Place(id);
        world.StepSeconds(0.6);
        ExpectBoardAt({}, 2);
        world.Place(12);
        world.StepSeconds(0.6);
        ExpectBoardAt({}, isTutorialPending ? 1 : 2);
    }
}

TEST_F(RoomHints, AnAutomaticHintComesAfterItsDelayUnlessTheStickerHasAppeared) {
    world.Load(MakeRoom({3, 1}));
    // Both routines wait about five seconds. Had the second one fired as well, it would have moved
    // the single highlight to 1, so finding 0 proves that it gave up.
    for (int id : {0, 1}) TheRoom().StartRoutine(TheRoom().AutoHintRoutine(&world.GetSticker(id)));
    world.GetSticker(1).HideShadow(false, nullptr);

    world.StepSeconds(4.9);
    EXPECT_EQ(Highlighted(), None);
    world.StepSeconds(0.2);
    EXPECT_EQ(Highlighted(), 0);
}
