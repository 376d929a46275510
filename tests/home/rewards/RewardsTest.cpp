/*
 * Checks how a reward is written as text and how floating reward texts move, fade and queue. The
 * fixture puts a floating layer under a root object, and its helper asks the shared manager for a
 * text over a new point and hands back the component. Tests then step the simulated clock and read
 * position, alpha and active state between frames. Finished texts go back into use, so a later
 * request can return an object that a test has already seen.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "home/rewards/FloatingRewardManager.h"
#include "scenes/FloatingRewardLayer.h"
#include "scenes/kit.h"
#include "shell/CameraManager.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace {

// Lifetimes are given in seconds and gain an hours part only when they need one: 1800 is "30:00"
// and 3600 is "01:00:00".
TEST(RewardConfig, WritesItsAmountByType) {
    const std::pair<RewardConfig, const char*> cases[] = {
        {{RewardType::Coin, 1500}, "1500"},
        {{RewardType::QuestXP, 40}, "40"},
        {{RewardType::Booster1, 2}, "x2"},
        {{RewardType::Ticket, 1}, "x1"},
        {{RewardType::UnlimitedLife, 1800}, "30:00"},
        {{RewardType::UnlimitedLife, 3600}, "01:00:00"},
    };
    for (const auto& [reward, text] : cases) EXPECT_EQ(reward.GetAmountString(), text);
}

class FloatingRewards : public testing::Test {
protected:
    FloatingRewards() { AddFloatingRewardLayer(SceneObject::Create("Root").GetTransform()); }

    FloatingReward& Float(Canvas& canvas, RewardConfig reward, float size = 30) {
        const RectTransform& point = Kit::AddRect(canvas, "Point", Kit::At({200, -300}, 10.0f));
        FloatingRewardManager::Ins()->Float(point, canvas.GetRenderMode(), reward, size);
        // Takes the last text below the manager as the one just started, so a reused text has to
        // come last as well.
        return *FloatingRewardManager::Ins()->Object().GetComponentsInChildren<FloatingReward>().back();
    }

    // Must stay above the canvas, because members are built in this order and the canvas is
    // created inside the running world. The constructor body adds the layer after both.
    TestWorld world;
    Canvas& overlay = Kit::AddOverlayCanvas(nullptr, "Overlay", 0);
};

TEST_F(FloatingRewards, RiseFadeInTheSecondHalfAndAreReused) {
    FloatingReward& text = Float(overlay, {RewardType::Coin, 25});
    EXPECT_EQ(text.amountText->Text(), "+25 Coins");
    EXPECT_EQ(text.amountText->FontSize(), 30);
    // The three steps add up to 0.45, 0.85 and 1.05 of the duration: before the fade, deep into
    // it, and just past the end.
    world.StepSeconds(text.duration * 0.45);
    EXPECT_EQ(text.amountText->GetColor().a, 1);
    world.StepSeconds(text.duration * 0.4);
    EXPECT_LT(text.amountText->GetColor().a, 0.3f);
    world.StepSeconds(text.duration * 0.2);
    EXPECT_FALSE(text.Object().ActiveSelf());
    EXPECT_NEAR(text.GetRectTransform().AnchoredPosition().y, -200, 0.1f);

    // The same address shows reuse, and the alpha check below shows that the earlier fade leaves
    // no trace on the new text.
    EXPECT_EQ(&Float(overlay, {RewardType::QuestXP, 5}), &text);
    world.Step(5);
    EXPECT_EQ(text.amountText->GetColor().a, 1);
}

TEST_F(FloatingRewards, TheTextsOfOneClaimSetOffInTurnAndNeverRunOverOneAnother) {
    constexpr float Size = 60;
    std::vector<FloatingReward*> texts;
    for (int amount : {300, 2, 2}) texts.push_back(&Float(overlay, {RewardType::Coin, amount}, Size));
    const float start = texts[0]->GetRectTransform().AnchoredPosition().y;
    // -1 marks a text that has not been seen yet; the first frame with alpha above 0 fills in its
    // time.
    std::vector<double> setOff(texts.size(), -1);
    float closest = std::numeric_limits<float>::max();
    while (std::ranges::any_of(texts, [](const FloatingReward* text) { return text->Object().ActiveSelf(); })) {
        std::vector<float> readable;
        for (size_t i = 0; i < texts.size(); ++i) {
            const FloatingReward& text = *texts[i];
            const float y = text.GetRectTransform().AnchoredPosition().y;
            const float alpha = text.amountText->GetColor().a;
            if (setOff[i] < 0 && alpha > 0) {
                setOff[i] = Time::Time();
                EXPECT_EQ(y, start) << i << " shows first where its reward is";
                EXPECT_EQ(alpha, 1) << i;
            }
            // A text below a tenth of full alpha no longer counts as readable, so others may pass
            // over it.
            if (text.Object().ActiveSelf() && alpha >= 0.1f) readable.push_back(y);
        }
        for (size_t a = 0; a < readable.size(); ++a) {
            for (size_t b = a + 1; b < readable.size(); ++b)
                closest = std::min(closest, std::abs(readable[a] - readable[b]));
        }
        world.Step();
    }
    EXPECT_GE(closest, Size) << "two texts that can both be read lie one over the other";
    EXPECT_GT(setOff[1], setOff[0]);
    // Start times are sampled once per frame, so two equal gaps can differ by up to two frames.
    EXPECT_NEAR(setOff[2] - setOff[1], setOff[1] - setOff[0], 2 * TestWorld::DefaultDelta);

    FloatingReward& next = Float(overlay, {RewardType::Coin, 5});
    world.Step();
    EXPECT_GT(next.GetRectTransform().AnchoredPosition().y, start) << "a later claim waits for nothing";
}

TEST_F(FloatingRewards, StartOverTheirPointOnEitherKindOfCanvas) {
    Camera& camera = world.Spawn<Camera>();
    world.Spawn<CameraManager>().mainCam = &camera;
    // Off the origin, so that a conversion which ignores the camera's position would miss the
    // expected point.
    camera.GetTransform().SetPosition({3, -2, -10});
    for (Canvas* canvas : {&overlay, &Kit::AddCameraCanvas(nullptr, "Screen", 0, &camera)}) {
        world.Step();
        const Vector2 start = PointerDriver::ScreenPoint(Float(*canvas, {RewardType::Ticket, 1}).Object());
        // The point lies at (200, -300) from the middle of the screen, which is pixel (540, 960):
        // 540 + 200 = 740 and 960 - 300 = 660.
        EXPECT_LT(Vector2::Distance(start, {740, 660}), 0.5f) << canvas->Object().Name();
    }
}

TEST_F(FloatingRewards, TypeWithoutAFormatFloatsAnEmptyText) {
    EXPECT_EQ(Float(overlay, {RewardType::UnlimitedLife, 60}).amountText->Text(), "");
    EXPECT_THAT(world.Logs().Errors(), testing::ElementsAre("Type not supported"));
}

}  // namespace
