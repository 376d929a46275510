#include <gmock/gmock.h>

#include "home/rewards/FloatingRewardManager.h"
#include "scenes/FloatingRewardLayer.h"
#include "scenes/kit.h"
#include "shell/CameraManager.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace {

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

    FloatingReward& Float(Canvas& canvas, RewardConfig reward) {
        const RectTransform& point = Kit::AddRect(canvas, "Point", Kit::At({200, -300}, 10.0f));
        FloatingRewardManager::Ins()->Float(point, canvas.GetRenderMode(), reward, 30);
        return *FloatingRewardManager::Ins()->Object().GetComponentsInChildren<FloatingReward>().back();
    }

    TestWorld world;
    Canvas& overlay = Kit::AddOverlayCanvas(nullptr, "Overlay", 0);
};

TEST_F(FloatingRewards, RiseFadeInTheSecondHalfAndAreReused) {
    FloatingReward& text = Float(overlay, {RewardType::Coin, 25});
    EXPECT_EQ(text.amountText->Text(), "+25 Coins");
    EXPECT_EQ(text.amountText->FontSize(), 30);
    world.StepSeconds(text.duration * 0.45);
    EXPECT_EQ(text.amountText->GetColor().a, 1);
    world.StepSeconds(text.duration * 0.4);
    EXPECT_LT(text.amountText->GetColor().a, 0.3f);
    world.StepSeconds(text.duration * 0.2);
    EXPECT_FALSE(text.Object().ActiveSelf());
    EXPECT_NEAR(text.GetRectTransform().AnchoredPosition().y, -200, 0.1f);

    EXPECT_EQ(&Float(overlay, {RewardType::QuestXP, 5}), &text);
    world.Step(5);
    EXPECT_EQ(text.amountText->GetColor().a, 1);
}

TEST_F(FloatingRewards, StartOverTheirPointOnEitherKindOfCanvas) {
    Camera& camera = world.Spawn<Camera>();
    world.Spawn<CameraManager>().mainCam = &camera;
    camera.GetTransform().SetPosition({3, -2, -10});
    for (Canvas* canvas : {&overlay, &Kit::AddCameraCanvas(nullptr, "Screen", 0, &camera)}) {
        world.Step();
        const Vector2 start = PointerDriver::ScreenPoint(Float(*canvas, {RewardType::Ticket, 1}).Object());
        EXPECT_LT(Vector2::Distance(start, {740, 660}), 0.5f) << canvas->Object().Name();
    }
}

TEST_F(FloatingRewards, TypeWithoutAFormatFloatsAnEmptyText) {
    EXPECT_EQ(Float(overlay, {RewardType::UnlimitedLife, 60}).amountText->Text(), "");
    EXPECT_THAT(world.Logs().Errors(), testing::ElementsAre("Type not supported"));
}

}  // namespace
