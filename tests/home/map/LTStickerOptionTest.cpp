/*
 * Follows a loose map sticker through its life in a small physics scene: hidden and still until
 * spawned, then blown along and falling, then carried by the pointer, and at last either gliding
 * onto its place or falling again. StickerWorld sets up the target sticker and hands it to the
 * option's Init. Tests then call Spawn, and PickUp before they drag or release.
 */
#include "home/map/LTStickerOption.h"

#include <gmock/gmock.h>

#include "home/map/LTSticker.h"
#include "scenes/home/LTStickerOptionTemplate.h"
#include "shell/popups/UIManager.h"
#include "tests/support/PaintPicture.h"
#include "tests/support/UIWorld.h"
#include "tests/support/VectorMatchers.h"

namespace {

// Differs from 1 so that the scale of a lifted option, 1 / 1.25 = 0.8, shows that the UI scale is
// divided out.
constexpr float UIScale = 1.25f;

// Draws a white disc on a clear 200 by 200 picture. The comparison is strict, so with radius 100
// the pixel at x = 0, exactly 100 from the middle, stays clear.
SpritePtr Disc(int radius) {
    return Sprite::Create(Texture::FromPicture(PaintPicture(200, 200, [radius](int x, int y) {
        const int dx = x - 100, dy = y - 100;
        return dx * dx + dy * dy < radius * radius ? Pixel{255, 255, 255, 255} : Pixel{};
    })));
}

// A map sticker on a camera canvas, and an option for it that waits at `start`.
struct StickerWorld : UIWorld {
    // The option member is instantiated after the base world and before this body runs, so the
    // body can already place it. Init comes last because it takes the sticker's picture and
    // outline, which must be set by then.
    StickerWorld() : UIWorld(1.0 / 64) {
        Spawn<UIManager>("UIManager").SetUIScale(UIScale);
        Canvas& map = AddCameraCanvas({});
        RectTransform& step = AddRect("Step", {0, 0, 200, 200}, &map.GetTransform());
        step.SetPosition(StickerAt);
        Image& picture = step.Object().AddComponent<Image>();
        picture.SetSprite(Disc(90));
        picture.SetRaycastTarget(false);
        sticker = &step.Object().AddComponent<LTSticker>();
        sticker->stickerImage = &picture;
        sticker->outlineSprite = Disc(100);
        option.GetTransform().SetPosition(Start);
        option.Init(*sticker);
    }

    Vector2 ScreenOf(Vector3 world) const { return PointerDriver::ScreenPoint(world); }
    // Presses the option where it is, and holds still until it has been lifted.
    void PickUp() {
        mouse.Press(ScreenOf(option.GetTransform().Position()));
        StepSeconds(option.moveUpDuration);
    }

    static constexpr Vector3 StickerAt{-2, -4, 0};
    static constexpr Vector3 Start{3, 2, 0};
    LTSticker* sticker = nullptr;
    LTStickerOption& option = Instantiate(LTStickerOptionTemplate());
};

}  // namespace

TEST(LTStickerOption, WaitsUnseenUntilSpawnedThenDriftsOnTheWind) {
    StickerWorld world;
    LTStickerOption& option = world.option;
    EXPECT_EQ(option.GetTransform().LocalScale(), Vector3());
    EXPECT_EQ(option.rb->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(option.outlineRenderer->GetColor().a, 1);
    EXPECT_EQ(option.spriteRenderer->GetSprite(), world.sticker->StickerSprite());
    EXPECT_EQ(option.polygonCollider->Paths, PhysicsShapes::Of(world.sticker->outlineSprite));
    world.StepSeconds(1);
    EXPECT_THAT(option.GetTransform().Position(), IsNearPoint(StickerWorld::Start));

    option.Spawn();
    world.StepSeconds(1);
    EXPECT_EQ(option.rb->BodyType(), RigidbodyType2D::Dynamic);
    // The wind's impulse over a mass of 1.
    EXPECT_NEAR(option.rb->Velocity().x, option.windForce.x, 1e-3);
    // At a steady speed, one second covers a distance equal to the velocity. The tolerance is
    // wider than for the velocity because the position is summed up step by step.
    EXPECT_NEAR(option.GetTransform().Position().x, StickerWorld::Start.x + option.windForce.x, 0.05f);
    EXPECT_LT(option.rb->Velocity().y, 0);
    EXPECT_GT(option.GetTransform().LocalScale().x, 0);
    // The option is still allowed to be growing here; it has to reach its full scale by the end of
    // the next second.
    world.StepSeconds(1);
    EXPECT_NEAR(option.GetTransform().LocalScale().x, option.baseScale, 1e-4);
}

TEST(LTStickerOption, PickedUpItRisesAboveThePointerAndGrowsToTheBoardsScale) {
    StickerWorld world;
    LTStickerOption& option = world.option;
    option.Spawn();
    world.StepSeconds(0.5);
    // Gives the lift a tilt to undo, so that the check for an angle of 0 means something.
    option.GetTransform().SetEulerAngles({0, 0, 30});

    // Taken before the lift, because the option then leaves this point while the pointer stays on
    // it.
    const Vector2 pressedAt = world.ScreenOf(option.GetTransform().Position());
    world.PickUp();
    const Vector3 pointer = Camera::Main()->ScreenToWorldPoint({pressedAt.x, pressedAt.y, 0});
    EXPECT_EQ(option.rb->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(option.rb->Velocity(), Vector2());
    EXPECT_THAT(option.GetTransform().Position(), IsAt(pointer.x, pointer.y + option.touchDistance));
    EXPECT_NEAR(option.GetTransform().EulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(option.GetTransform().LocalScale().x, 1 / UIScale, 1e-4);

    // It follows the pointer and no longer falls.
    world.mouse.Glide(pressedAt + Vector2(-100, 50), 5);
    world.StepSeconds(0.5);
    // The glide of -100 and 50 pixels is -1 and 0.5 in the world, at 100 pixels to the unit.
    EXPECT_THAT(option.GetTransform().Position(), IsAt(pointer.x - 1, pointer.y + 0.5f + option.touchDistance));
}

TEST(LTStickerOption, DroppedNearItsStickerItGlidesOnElseItFallsAgain) {
    struct Case {
        const char* name;
        Vector3 droppedAt;  // relative to the sticker
        bool snaps;
    };
    // The reach lies between the last two cases: (0.6, -0.7) is about 0.92 away and snaps, while
    // 1.2 does not.
    const Case cases[] = {
        {"on the sticker", {}, true},
        {"just within reach", {0.6f, -0.7f, 0}, true},
        {"too far", {1.2f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Each case needs a new world, since a snapped option ends up inactive on top of its
        // sticker.
        StickerWorld world;
        LTStickerOption& option = world.option;
        option.Spawn();
        world.StepSeconds(0.25);
        world.PickUp();
        const Vector3 lift{0, option.touchDistance, 0};
        // A held option hangs touchDistance above the pointer, so the pointer aims that much lower
        // for the option itself to arrive at droppedAt.
        world.mouse.Glide(world.ScreenOf(StickerWorld::StickerAt + c.droppedAt - lift), 8);
        world.mouse.Release();
        world.StepSeconds(0.25);
        // This soon after the release even a snapping option is still active: it glides first and
        // disappears afterwards.
        EXPECT_EQ(option.Object().ActiveSelf(), true) << c.name;

        world.StepSeconds(0.5);
        if (c.snaps) {
            // Its sticker folds on from here.
            EXPECT_FALSE(option.Object().ActiveSelf()) << c.name;
            EXPECT_THAT(option.GetTransform().Position(), IsNearPoint(StickerWorld::StickerAt)) << c.name;
            EXPECT_EQ(option.outlineRenderer->GetColor().a, 0) << c.name;
        } else {
            EXPECT_TRUE(option.Object().ActiveSelf()) << c.name;
            EXPECT_EQ(option.rb->BodyType(), RigidbodyType2D::Dynamic) << c.name;
            EXPECT_LT(option.rb->Velocity().y, 0) << c.name;
            EXPECT_LT(option.GetTransform().Position().y, StickerWorld::StickerAt.y) << c.name;
            // Falling again also undoes the board scale that the lift had given it.
            EXPECT_NEAR(option.GetTransform().LocalScale().x, option.baseScale, 1e-4) << c.name;
            EXPECT_EQ(option.outlineRenderer->GetColor().a, 1) << c.name;
        }
    }
}
