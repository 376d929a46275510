/*
 * Runs the board's small decorations in a simulated world and checks them by what can be observed:
 * positions, widths, animator states, particle counts and child objects. Tests wire a component's
 * fields by hand in the lambda given to Spawn, then advance the world by whole frames. Where
 * timing matters the frame is 1/64 s, which is exact in binary, so a wait can be counted as a
 * whole number of frames. The time scale is set by a static call rather than on a world, so a test
 * that stops it sets it back to 1.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/particles.h"
#include "platform/random.h"
#include "play/decor/Anchor.h"
#include "play/decor/Cloud.h"
#include "play/decor/Comment.h"
#include "play/decor/Like.h"
#include "play/decor/PagerCurlDemo.h"
#include "play/decor/SimulateParticle.h"
#include "scenes/kit.h"
#include "shell/CameraManager.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace BoardDecor;

namespace {

using testing::ElementsAre;

TEST(Cloud, WrapsToTheFarSideAndBobsOnScaledTime) {
    struct Case {
        bool moveRight;
        float startX, endX;
    };
    // A step is 12.8 / 64 = 0.2, so 9.9 goes to 10.1, beyond the limit of 10, and the cloud comes
    // back at -10; the leftward case mirrors this. From 9.7 it reaches 9.9 and stays, which rules
    // out wrapping too early.
    for (const Case c : {Case{true, 9.9f, -10}, Case{false, -9.9f, 10}, Case{true, 9.7f, 9.9f}}) {
        TestWorld world(1.0 / 64);
        auto& cloud = world.Spawn<Cloud>("Cloud", [&](Cloud& each) {
            each._transform = &each.GetTransform();
            each.GetTransform().SetLocalPosition({c.startX, 3, 0});
            each.x = 10;
            // Equal ends make the speed certain, whatever is drawn from the range.
            each.speedRange = {12.8f, 12.8f};  // 0.2 a frame
            each.moveRight = c.moveRight;
            each.floatAmplitude = 0.5f;
        });
        world.Step();
        const Vector3 position = cloud.GetTransform().LocalPosition();
        EXPECT_NEAR(position.x, c.endX, 1e-4) << c.startX;
        EXPECT_LE(std::abs(position.y - 3), 0.5f);
    }

    // No drift and a distant limit leave the height as the one thing that changes. The amplitude
    // is not set here, and the divisions by 0.5 below rely on its default being 0.5.
    TestWorld world(1.0 / 64);
    auto& cloud = world.Spawn<Cloud>("Cloud", [](Cloud& each) {
        each._transform = &each.GetTransform();
        each.x = 100;
        each.speedRange = {0, 0};
        each.floatFrequency = 2;
    });
    world.Step(8);
    const double bobAt = [&] {
        Time::SetTimeScale(0);
        const float y = cloud.GetTransform().LocalPosition().y;
        world.Step(8);
        EXPECT_EQ(cloud.GetTransform().LocalPosition().y, y) << "no scaled time, no bobbing";
        Time::SetTimeScale(1);
        // The arcsine recovers the phase folded into the range from -π/2 to π/2. On a falling
        // stretch of the sine it runs backwards, which is why the final check drops the sign: 2 /
        // 64 = 0.03125 either way.
        return std::asin(y / 0.5);
    }();
    world.Step();
    // One frame on, the phase has grown by frequency times the frame's scaled time, whichever branch of the sine.
    const double next = std::asin(cloud.GetTransform().LocalPosition().y / 0.5);
    EXPECT_NEAR(std::abs(next - bobAt), 2.0 / 64, 2e-3);
}

class CommentTest : public testing::Test {
protected:
    TestWorld world{1.0 / 64};
    // Spawns into world, so world has to be declared before it.
    Comment& comment = world.Spawn<Comment>("Comment", [this](Comment& each) {
        each.animator = &each.Object().AddComponent<Animator>();
        // The Comment clips last 0.5 s, or 32 frames, and fall back to Idle by themselves, so a
        // tap must be looked for within that time.
        each.animator->SetStates({{.Clip = {"Idle", 1}, .Loop = true},
                                  {.Clip = {"Comment", 0.5f}, .Next = "Idle"},
                                  {.Clip = {"Comment1", 0.5f}, .Next = "Idle"},
                                  {.Clip = {"Comment2", 0.5f}, .Next = "Idle"},
                                  {.Clip = {"Comment3", 0.5f}, .Next = "Idle"}});
        each.textImage = &SceneObject::CreateUI("Text", &each.GetTransform()).AddComponent<Image>();
        // Three different widths let a test tell the texts apart by the size of the rectangle
        // alone.
        for (float width : {40, 80, 120}) {
            each.textSprites.push_back(Sprite::Create(Texture::FromPicture(Picture(width, 30, {0, 0, 0, 255}))));
        }
    });
    std::vector<float> textChanges;  // the frames at which the text's width changed
    float lastWidth = 0;

    // Steps one frame at a time and notes the frame number when the width differs from the frame
    // before. Two texts of equal width in a row leave no entry.
    void Watch(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            const float width = comment.textImage->GetRectTransform().SizeDelta().x;
            if (width != lastWidth) textChanges.push_back(world.FrameCount());
            lastWidth = width;
        }
    }
};

TEST_F(CommentTest, ASecondTapBringsTheFirstTextAtOnceAndItsOwnAQuarterSecondLater) {
    // A fixed seed makes the choice of texts repeatable. The 16-frame check needs the second text
    // to differ in width from the first, or its arrival would go unrecorded.
    Random::Seed(3);
    // Brings lastWidth up to the width at rest, so that the wait after the first tap starts from a
    // true baseline.
    Watch(2);
    EXPECT_EQ(comment.animator->CurrentState(), "Idle");
    textChanges.clear();
    // The text waits on unscaled time, so a paused game still answers the tap.
    Time::SetTimeScale(0);
    comment.OnClick();
    const int firstClick = world.FrameCount();
    // Eight frames are 0.125 s, half of the wait, so the first text is still pending when the
    // second tap comes.
    Watch(8);
    EXPECT_TRUE(textChanges.empty()) << "the first text waits";
    comment.OnClick();
    const int secondClick = world.FrameCount();
    EXPECT_EQ(comment.textImage->GetRectTransform().SizeDelta().x, comment.textImage->GetSprite()->Size().x);
    // With 0 as the last width, the next watched frame records the text already showing. The
    // second text adds a later entry, hence the comparison with back().
    lastWidth = 0;
    textChanges.clear();
    Watch(40);
    ASSERT_GE(textChanges.size(), 1u);
    EXPECT_EQ(textChanges.back() - secondClick, 16) << "0.25 s of 1/64 s frames after the second tap";
    EXPECT_LT(firstClick, secondClick);
    Time::SetTimeScale(1);
    // Two frames are 1/32 s, well inside the half-second clip, so the state has not yet returned
    // to Idle.
    Watch(2);
    EXPECT_THAT(comment.animator->CurrentState(), testing::StartsWith("Comment"));
}

class LikeTest : public testing::Test {
protected:
    TestWorld world{1.0 / 64};
    Canvas& canvas = Kit::AddOverlayCanvas(nullptr, "Canvas", 0);
    Like& like = [this]() -> Like& {
        const BuildScope scope;
        Image& heart = Kit::AddColor(canvas, "Heart", Style::Red, Kit::At({540, 960}, 200.0f, Anchor::BottomLeft));
        // The finger has to hit the heart for the button beside this image to get the click.
        heart.SetRaycastTarget(true);
        auto& each = heart.Object().AddComponent<Like>();
        each.button = &heart.Object().AddComponent<Button>();
        each.button->OnClick().Bind({&each, &Like::OnClick});
        each.animator = &heart.Object().AddComponent<Animator>();
        // The event sits at 0.5 s, the very end of both clips, so OnAnimComplete is told when a
        // clip has run its full length.
        each.animator->SetStates({{.Clip = {"Idle", 1}, .Loop = true},
                                  {.Clip = {"Like", 0.5f, {}, {{"OnAnimComplete", 0.5f}}}, .Next = "Idle"},
                                  {.Clip = {"Dislike", 0.5f, {}, {{"OnAnimComplete", 0.5f}}}, .Next = "Idle"}});
        each.animator->BindEvent("OnAnimComplete", {&each, &Like::OnAnimComplete});
        return each;
    }();
    PointerDriver finger{world};
    std::vector<std::string> played;

    // Clicks, then samples the state after each step. Idle and repeats are left out, so a clip
    // adds one name however long it plays.
    void Tap(int framesAfter) {
        finger.Click(like.Object());
        for (int frame = 0; frame < framesAfter; ++frame) {
            world.Step();
            const std::string state = like.animator->CurrentState();
            if (state != "Idle" && (played.empty() || played.back() != state)) played.push_back(state);
        }
    }
};

TEST_F(LikeTest, LikesThenDislikesTakingATapOnlyAfterTheAnimationEnds) {
    world.Step();
    Tap(8);
    // Both taps with their 8 frames fall within the 32 frames of the clip. Had this one been
    // taken, another name would have been added; the 40 frames after it let the clip run out.
    Tap(8);  // still liking: not taken
    EXPECT_THAT(played, ElementsAre("Like"));
    world.Step(40);
    Tap(40);
    EXPECT_THAT(played, ElementsAre("Like", "Dislike"));
    EXPECT_TRUE(like.button->Interactable());
    Tap(4);
    EXPECT_THAT(played, ElementsAre("Like", "Dislike", "Like"));
}

TEST(SimulateParticle, StartsInFullFlow) {
    TestWorld world;
    auto& system = world.Spawn<ParticleSystem>("Sparkles", [](ParticleSystem& each) {
        // Two seconds at 10 particles a second make 20, and a lifetime of 5 s keeps the earliest
        // of them alive. One frame from an empty start could not reach that count.
        each.Settings() = {.Rate = 10, .Duration = 10, .Loop = true, .Lifetime = {5}};
        auto& simulate = each.Object().AddComponent<SimulateParticle>();
        simulate.ps = &each;
        simulate.simulationTime = 2;
    });
    world.Step();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_GE(system.Particles().size(), 20u);
}

class DecorOnCamera : public testing::Test {
protected:
    TestWorld world;
    Camera& camera = world.Spawn<Camera>("Camera");
    CameraManager& cameras = world.Spawn<CameraManager>("Cameras", [this](CameraManager& each) {
        each.mainCam = &camera;
        // The camera stands off the origin, so a target placed without regard to the camera's
        // position would miss the corner.
        camera.GetTransform().SetPosition({2, 1, -10});
    });
};

TEST_F(DecorOnCamera, AnAnchorPutsItsTargetWhereTheRectangleIsSeen) {
    Canvas& screen = Kit::AddCameraCanvas(nullptr, "Screen", 0, &camera);
    RectTransform& corner = Kit::AddRect(screen, "Corner", Kit::At({0, 0}, 10.0f, Anchor::TopLeft));
    auto& anchor = world.Spawn<BoardDecor::Anchor>("Anchor", [&](BoardDecor::Anchor& each) {
        each.anchor = &corner;
        each.target = &SceneObject::Create("Cloud").GetTransform();
    });
    world.Step();
    anchor.UpdatePosition();
    const Vector2 seen = PointerDriver::ScreenPoint(anchor.target->Position());
    EXPECT_NEAR(seen.x, 0, 0.5f);
    // Screen y grows upwards, so the top-left corner is x = 0 and y = 1920.
    EXPECT_NEAR(seen.y, 1920, 0.5f);
}

TEST_F(DecorOnCamera, APagerShowsOneOfItsPicturesOnACopyOfItsTemplate) {
    const SpritePtr pictures[] = {Sprite::Create(Texture::FromPicture(Picture(2, 2, {255, 0, 0, 255}))),
                                  Sprite::Create(Texture::FromPicture(Picture(4, 4, {0, 0, 255, 255})))};
    auto& pager = world.Spawn<PagerCurlDemo>("Pager", [&](PagerCurlDemo& each) {
        each.spriteRenderer = &SceneObject::Create("Page", &each.GetTransform()).AddComponent<SpriteRenderer>();
        each.spriteRenderer->Object().SetActive(false);
        each.sprites = {pictures[0], pictures[1]};
    });
    world.Step();
    // The template comes first among the children and the copy second. The copy has to be switched
    // on separately, since its template is inactive and must stay so.
    const auto shown = pager.GetTransform().Children();
    ASSERT_EQ(shown.size(), 2u);
    const SceneObject& copy = shown[1]->Object();
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FALSE(pager.spriteRenderer->Object().ActiveSelf());
    const SpritePtr sprite = copy.GetComponent<SpriteRenderer>()->GetSprite();
    // Either picture passes, so the test does not depend on which one is picked.
    EXPECT_TRUE(sprite == pictures[0] || sprite == pictures[1]);
}

}  // namespace
