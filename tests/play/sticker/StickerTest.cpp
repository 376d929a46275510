/*
 * Takes single stickers through their life in a small room: silhouette, fold, stuck, and then the
 * star and the animation. HideShadow marks a sticker as appeared and Stick runs the fold, whose
 * end reports to the room and raises its passed count. Place goes through the whole of it, while
 * TestStick plays the effect without being counted. The highlight and the animation objects are
 * shared or reused, so several tests check that nothing carries over from the sticker before.
 */
#include "play/sticker/Sticker.h"

#include <gmock/gmock.h>

#include "platform/haptics.h"
#include "play/room/Room.h"
#include "play/sticker/Star.h"
#include "play/sticker/StickerAnim.h"
#include "play/sticker/StickerHighlighter.h"
#include "play/sticker/Sticking.h"
#include "tests/support/PlayWorld.h"
#include "tests/support/VectorMatchers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StickerTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the log can still be read here. An error
    // that a test leaves in it fails that test.
    ~StickerTest() override { EXPECT_THAT(world.Logs().Errors(), IsEmpty()); }

    float Alpha(int id) const { return world.GetSticker(id).spriteRenderer->GetColor().a; }
    bool IsAnimating(int id) const { return world.GetSticker(id).Object().GetComponentInChildren<StickerAnim>(); }

    template <class T>
    T* OnBoard() const {
        // Looks below the board's parent and gives null when there is none, so the tests also use
        // it to prove that an effect has gone.
        return world.GetRoom().Parent().Object().GetComponentInChildren<T>();
    }

    PlayWorld world;
    // Ids run on across the stages: 0 to 3, then 4 and 5, then 6. A test changes this data before
    // Load, which builds the stickers from it.
    RoomData room = MakeRoom({4, 2, 1});
};

}  // namespace

TEST_F(StickerTest, LinksSkipItselfRepeatsAndIdsOutsideTheRoom) {
    // Of these, 1 is the sticker itself, -1 and 7 lie outside ids 0 to 6, and the second 3 is a
    // repeat. That leaves 3 and 0, in the order given.
    StickerOf(room, 1).SameStickerIndexes = {3, 1, -1, 3, 7, 0};
    world.Load(room);

    EXPECT_THAT(world.GetSticker(1).SameStickers(), ElementsAre(&world.GetSticker(3), &world.GetSticker(0)));
}

TEST_F(StickerTest, CanStickOnceAllItsParentsHaveAppeared) {
    StickerOf(room, 2).ParentStickerIndexes = {0, 1};
    world.Load(room);

    world.Place(0);
    EXPECT_FALSE(world.GetSticker(2).CanStick());
    // The parent is not stuck, it has only begun to appear, and that already frees the child.
    world.GetSticker(1).HideShadow(true, nullptr);
    EXPECT_TRUE(world.GetSticker(2).CanStick());
}

TEST_F(StickerTest, TheSilhouetteFadesInLinearlyAndOutOnADropUnlessItHasNone) {
    StickerOf(room, 4).ShadowAlpha = 0.6f;
    StickerOf(room, 5).IsShadow = false;
    world.Load(room);

    world.GetSticker(4).ShowShadow(true);
    world.GetSticker(5).ShowShadow(true);
    world.StepSeconds(0.25);
    // The fade in takes 0.75 seconds, so a third of it gives 0.6 / 3 = 0.2.
    EXPECT_NEAR(Alpha(4), 0.2f, 0.02f);
    world.StepSeconds(0.5);
    EXPECT_EQ(world.GetSticker(4).spriteRenderer->GetColor(), Color::Black().WithAlpha(0.6f));
    EXPECT_EQ(Alpha(5), 0);

    world.GetSticker(4).HideShadow(true, nullptr);
    world.StepSeconds(0.25);
    // The way out is quicker: after the same 0.25 seconds just a quarter of the 0.6 is left.
    EXPECT_NEAR(Alpha(4), 0.15f, 0.02f);
}

TEST_F(StickerTest, TheFoldStandsInForTheSpriteAtItsZoomedSizeAndItsEndIsCounted) {
    StickerOf(room, 1).StickDirection = StickDirection::TopRight;
    world.Load(room);
    // Doubles the board so that a fold built at the unzoomed size would miss the corner checked
    // below.
    world.GetRoom().Parent().SetLocalScale(Vector3::Uniform(2));
    Sticker& sticker = world.GetSticker(1);

    sticker.HideShadow(true, &sticker);
    sticker.Stick();
    world.StepSeconds(0.4);
    const auto* fold = OnBoard<Utilities::MeshFold>();
    ASSERT_TRUE(fold);
    EXPECT_FALSE(sticker.spriteRenderer->Object().ActiveSelf());
    EXPECT_EQ(fold->meshRenderer->SortingOrder(), StickerOf(room, 1).SortingOrder);
    // For TopRight the pin sits on the upper right corner of the sprite's bounds, taken through
    // the sticker's transform so that the zoom is included.
    const Vector3 corner = sticker.GetTransform().TransformPoint(sticker.GetSprite()->Bounds().Max());
    EXPECT_THAT(fold->pinPointTransform->Position(), IsNearPoint(corner));
    // The mesh on screen is that of this frame's drag point, 72 % of the way to the pin.
    const Vector2 pin = fold->pinPointTransform->LocalPosition().XY();
    EXPECT_NEAR(fold->GetMirrorPointByFoldLine(pin).x / pin.x, 0.72f, 0.01f);

    // At 0.8 seconds the fold is still running; by 0.9 it has ended, the sprite is back in full
    // colour and the sticker is counted.
    world.StepSeconds(0.4);
    EXPECT_FALSE(sticker.IsStuck());
    world.StepSeconds(0.1);
    EXPECT_TRUE(sticker.IsStuck());
    EXPECT_EQ(world.GetRoom().PassedSticker(), 1);
    EXPECT_TRUE(sticker.spriteRenderer->Object().ActiveSelf());
    EXPECT_EQ(sticker.spriteRenderer->GetColor(), Color::White());
    EXPECT_FALSE(OnBoard<Sticking>());
    EXPECT_THAT(Haptics::Triggered(), ElementsAre(HapticType::MediumImpact));
    ASSERT_TRUE(OnBoard<Star>());
    EXPECT_THAT(OnBoard<Star>()->GetTransform().Position(), IsNearPoint(sticker.GetTransform().Position()));
    world.StepSeconds(0.75);
    EXPECT_FALSE(OnBoard<Star>());
}

TEST_F(StickerTest, ADirectionWithoutAPinDrawsNoFoldNotEvenThePreviousOne) {
    // 8 is a direction that has no pin.
    StickerOf(room, 1).StickDirection = static_cast<StickDirection>(8);
    world.Load(room);
    // Leaves a finished fold behind, whose mesh would show again if the effect did not empty it.
    world.Place(0);

    world.GetSticker(1).TestStick();
    world.Step(5);
    EXPECT_THAT(OnBoard<Sticking>()->meshRenderer->GetMesh().Triangles, IsEmpty());
    world.StepSeconds(1);
    EXPECT_FALSE(world.GetSticker(1).IsStuck());
    // The one counted here is sticker 0; the test run of sticker 1 adds nothing.
    EXPECT_EQ(world.GetRoom().PassedSticker(), 1);
}

TEST_F(StickerTest, ARunningEffectIgnoresASecondStick) {
    world.Load(room);
    world.GetSticker(0).TestStick();
    bool secondEnded = false;

    // A much shorter effect than the first. Were it accepted, its callback would run well within
    // the second that follows.
    OnBoard<Sticking>()->Stick(*world.GetSticker(1).spriteRenderer, {}, {0, 1}, 0.1f, [&] { secondEnded = true; });
    world.StepSeconds(1);

    EXPECT_FALSE(secondEnded);
    EXPECT_TRUE(world.GetSticker(0).Object().ActiveSelf());
}

TEST_F(StickerTest, TheLastOfASetToBeStuckStartsEveryMembersAnimation) {
    StickerOf(room, 0).AnimationDataAsset = MakeAnimation();
    // The two stickers name each other, so the set is complete only when both are stuck, whichever
    // comes first.
    StickerOf(room, 0).SameAnimIndexes = {1};
    StickerOf(room, 1).SameAnimIndexes = {0};
    for (int id : {1, 2}) StickerOf(room, id).IsEnableRenderer = false;
    world.Load(room);

    world.Place(0);
    EXPECT_FALSE(IsAnimating(0));
    world.Place(1);
    EXPECT_TRUE(IsAnimating(0));
    EXPECT_TRUE(world.GetSticker(0).spriteRenderer->Enabled());
    // This sticker has no animation of its own, yet it stays hidden because its set has one.
    // Sticker 2 belongs to no set, so its renderer is switched on when it is stuck.
    EXPECT_FALSE(world.GetSticker(1).spriteRenderer->Enabled());

    world.Place(2);
    EXPECT_TRUE(world.GetSticker(2).spriteRenderer->Enabled()) << "nothing animates in its place";
}

TEST_F(StickerTest, AReusedAnimationPlaysOnItsNewStickerAtThatStickersSize) {
    StickerOf(room, 0).AnimationDataAsset = MakeAnimation();
    StickerOf(room, 3).AnimationDataAsset = MakeAnimation();
    world.Load(room);
    world.Place(0);
    const StickerAnim* anim = OnBoard<StickerAnim>();

    // Without the reset the reload would restore sticker 0 as placed, and the room would not start
    // afresh.
    world.GetRoom().GetRoomState()->Reset();
    world.Load(room);
    world.Place(3);

    EXPECT_FALSE(IsAnimating(0));
    // The pointer was taken from sticker 0, so this shows that the same object has moved. Its
    // offset and scale must be neutral for it to match the new sticker.
    EXPECT_EQ(anim->GetTransform().Parent(), &world.GetSticker(3).GetTransform());
    EXPECT_EQ(anim->GetTransform().LocalPosition(), Vector3());
    EXPECT_EQ(anim->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(StickerTest, TheOneHighlightPulsesOnTheLastHintedStickerAndOnlyThatOneEndsIt) {
    world.Load(room);
    const auto highlighter = StickerHighlighter::Ins();
    Sticker& hinted = world.GetSticker(1);
    const int order = hinted.sortingGroup->SortingOrder();

    world.GetSticker(0).Hint();
    hinted.Hint();
    // The highlight has moved on to the second sticker, so the first one's stop must leave it
    // alone.
    world.GetSticker(0).StopHint();
    world.StepSeconds(0.75);
    EXPECT_TRUE(highlighter->Object().ActiveInHierarchy());
    EXPECT_THAT(highlighter->GetTransform().Position(), IsNearPoint(hinted.GetTransform().Position()));
    // One step above its usual order, which has to be undone when the hint ends.
    EXPECT_EQ(hinted.sortingGroup->SortingOrder(), order + 1);
    EXPECT_NEAR(highlighter->outlineRenderer->GetColor().a, 1, 0.03f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(highlighter->outlineRenderer->GetColor().a, 0.33f, 0.03f);

    hinted.StopHint();
    EXPECT_FALSE(highlighter->Object().ActiveSelf());
    // It has to leave the sticker as well as switch off, so that it no longer depends on that
    // sticker's object.
    EXPECT_FALSE(highlighter->GetTransform().IsChildOf(hinted.GetTransform()));
    EXPECT_EQ(hinted.sortingGroup->SortingOrder(), order);
}
