/*
 * Exercises the popup manager and the scene loader on small sample popups, checking instance
 * reuse, closing, covering and the order of a load. The world steps 0.05 seconds a frame, so a
 * length in seconds turns into an exact number of frames, and many checks rely on that. The
 * fixtures share one completion counter, which shows whether and when a callback ran.
 */
#include <gmock/gmock.h>

#include "scenes/kit.h"
#include "scenes/shell/ShellBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/transitions/FadeAnimation.h"
#include "shell/transitions/IrisAnimation.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;

namespace Sample {

// The sample popups need no behaviour, as the manager tells them apart by type. Their namespace is
// named because it appears in the error for an unregistered popup.
class PopupOne final : public AnimatedPopup {};
class PopupTwo final : public AnimatedPopup {};
class PopupMissing final : public AnimatedPopup {};

}  // namespace Sample

using namespace Sample;

namespace {

template <class T>
Prefab<T> TemplateOf(std::string name) {
    // The builder keeps its own copy of the name, because it runs when the popup is first needed
    // and not here.
    return {name, [name](Transform* parent) -> T& { return Kit::AddPopupFrame(parent, {name}).AddPopup<T>(); }};
}

UIManager& SpawnUIManager() {
    SceneObject& root = SceneObject::Create("Managers");
    // Keeps the managers alive through the scene loads in the tests below.
    DontDestroyOnLoad(root);
    // PopupOne is registered twice on purpose: a test expects the later template, Late, to win.
    UIManager& ui =
        AddUIManager(root.GetTransform(),
                     {{TemplateOf<PopupOne>("Early"), TemplateOf<PopupTwo>("Two"), TemplateOf<PopupOne>("Late")}});
    ui.Init();
    return ui;
}

class PopupsTest : public testing::Test {
protected:
    // Declared before the manager, since members are initialised in order and the manager is
    // spawned into this world.
    TestWorld world{0.05};
    UIManager& ui = SpawnUIManager();
    int completions = 0;
    const Action complete = [this] { ++completions; };
};

class SceneLoadingTest : public PopupsTest {
protected:
    SceneLoadingTest() {
        ui.Object().AddComponent<AudioManager>();
        // At 0.05 seconds a frame, closing takes 20 frames and opening 16 at speed 1.
        iris.closeLength = 1.0f;
        iris.openLength = 0.8f;
        Scenes::Register(static_cast<int>(SceneId::Game), [] { SceneObject::Create("GameScene"); });
    }

    // Start the animation or load first and call this before it completes: the counter is reset
    // here, so an earlier completion would be lost and the wait would be for another.
    int FramesUntilComplete() {
        const int start = world.FrameCount();
        completions = 0;
        world.StepUntil([&] { return completions > 0; });
        return world.FrameCount() - start;
    }
    float Opening() const { return iris.maskTransform->LocalScale().x; }

    LoadSceneManager& loader = AddLoadSceneManager(ui.GetTransform());
    // A cast of a reference throws if the loader's transition is of another kind, so the tests
    // cannot run against the wrong one.
    IrisAnimation& iris = dynamic_cast<IrisAnimation&>(*loader.Transition());
};

}  // namespace

TEST(UIScale, GrowsOnlyOnScreensNarrowerThanNineToSixteen) {
    struct Case {
        int width, height;
        float scale;
    };
    // 2400 / 1920 gives 1.25 for the tall screen. The 3:4 screen is wider than 9:16 and stays at 1
    // instead of shrinking.
    for (const Case c : {Case{1080, 2400, 1.25f}, Case{1080, 1920, 1.0f}, Case{1536, 2048, 1.0f}}) {
        TestWorld world(EngineOptions{.screenWidth = c.width, .screenHeight = c.height});
        EXPECT_FLOAT_EQ(SpawnUIManager().UIScale(), c.scale) << c.width << "x" << c.height;
    }
}

TEST_F(PopupsTest, OneInstanceIsOpenUntilItsCloseAnimationEndsAndReopensOnTop) {
    const Ref<PopupOne> one = ui.Open<PopupOne>();
    EXPECT_EQ(one->Object().Name(), "Late");
    EXPECT_EQ(ui.Open<PopupOne>(), one);
    one->OnClose(complete);
    world.StepSeconds(1.0);

    ui.Close<PopupOne>();
    world.Step();
    // Opening during the close animation returns the same popup but does not call off the close,
    // which still ends below.
    EXPECT_EQ(ui.Open<PopupOne>(), one);
    EXPECT_TRUE(ui.IsAnyPopupOpen());
    world.StepSeconds(1.0);
    EXPECT_FALSE(ui.IsOpen<PopupOne>() || ui.IsAnyPopupOpen());

    const Ref<PopupTwo> two = ui.Open<PopupTwo>();
    EXPECT_EQ(ui.Open<PopupOne>(), one);
    EXPECT_GT(one->myRt->SiblingIndex(), two->myRt->SiblingIndex());
    one->Close();
    world.StepSeconds(1.0);
    // The popup has closed twice by now, yet its callback ran once: a completion is used up by the
    // first close.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ui.IsAnyPopupOpen());
}

TEST_F(PopupsTest, CloseAllHidesAtOnceAndDropsCompletionsEvenMidClose) {
    ui.Open<PopupOne>()->OnClose(complete);
    ui.Open<PopupTwo>()->OnClose(complete);
    // Puts one popup in the middle of its close animation, while the other is simply open.
    ui.Close<PopupTwo>();
    ui.CloseAll();
    EXPECT_FALSE(ui.IsOpen<PopupOne>() || ui.IsOpen<PopupTwo>() || ui.IsAnyPopupOpen());
    // Long enough for an animation left running to finish and call back, which must not happen.
    world.StepSeconds(1.0);
    EXPECT_EQ(completions, 0);
}

TEST_F(PopupsTest, ClosingTwiceDoesNotUncountAnotherPopup) {
    ui.Open<PopupTwo>();
    const Ref<PopupOne> one = ui.Open<PopupOne>();
    // Closes again from inside the close. If both were counted, the tally would drop to zero while
    // PopupTwo is still open.
    one->OnClose([&] { one->CloseImmediately(); });
    one->Close();
    world.StepSeconds(1.0);
    EXPECT_TRUE(ui.IsAnyPopupOpen());
}

TEST_F(PopupsTest, WhatIsNotRegisteredIsReported) {
    EXPECT_FALSE(ui.Open<PopupMissing>());
    EXPECT_FALSE(ui.IsAnyPopupOpen());
    // Three templates are registered, so 3 is the first index out of range. An empty container has
    // a message of its own.
    EXPECT_EQ(ui.popupsContainer[3], nullptr);
    EXPECT_EQ(PopupsContainer()[0], nullptr);
    EXPECT_THAT(world.Logs().Errors(),
                ElementsAre("Prefab not found: Sample.PopupMissing", "3 is out of range", "Prefabs list is empty"));
}

TEST_F(SceneLoadingTest, TheIrisTakesItsLengthOverItsSpeed) {
    // Length 1.0 at speed 2 is 0.5 seconds, or 10 frames. Opening takes 0.8 seconds at speed 1, or
    // 16.
    iris.Close(2.0f, complete);
    EXPECT_EQ(Opening(), iris.openScale);
    EXPECT_EQ(FramesUntilComplete(), 10);
    EXPECT_EQ(Opening(), 0.0f);
    EXPECT_TRUE(iris.Object().ActiveSelf());

    iris.Open(1.0f, complete);
    EXPECT_EQ(FramesUntilComplete(), 16);
    EXPECT_EQ(Opening(), iris.openScale);
    EXPECT_FALSE(iris.Object().ActiveSelf());
}

TEST_F(SceneLoadingTest, ACoverBegunWhileUncoveringStillCallsBack) {
    iris.Open();
    world.Step(10);
    // Begins 10 frames into an opening of 16. The cover still takes its full 20 frames, however
    // far open the iris was.
    iris.Close(1.0f, complete);
    EXPECT_EQ(FramesUntilComplete(), 20);
    EXPECT_EQ(Opening(), 0.0f);
}

TEST_F(SceneLoadingTest, TheFadeIgnoresTheSpeedAndNeedsItsController) {
    auto& fade = world.Spawn<FadeAnimation>();
    fade.closeLength = 1.0f;
    // With no animator nothing starts, and the callback is not called either, so a caller must not
    // wait for it.
    EXPECT_FALSE(fade.Close(2.0f, complete).IsRunning());
    EXPECT_EQ(completions, 0);

    fade.animator = &fade.Object().AddComponent<Animator>();
    fade.animator->SetStates({{{"OpenAnim"}}, {{"CloseAnim"}}});
    // Speed 2 would halve this to 10 frames if it counted; the fade takes its full 20.
    fade.Close(2.0f, complete);
    EXPECT_EQ(FramesUntilComplete(), 20);
    EXPECT_EQ(fade.animator->CurrentState(), "CloseAnim");
}

TEST_F(SceneLoadingTest, CoversFirstThenHidesThePopupsThenLoads) {
    Scenes::Register(2, [] {});
    // An additive load uses no cover, completes within a frame and leaves the current scene id
    // alone.
    loader.LoadSceneAdditive(2, complete);
    EXPECT_EQ(FramesUntilComplete(), 1);
    EXPECT_EQ(loader.CurrentSceneId(), SceneId::Load);

    ui.Open<PopupOne>();
    ui.Open<PopupTwo>();
    loader.LoadScene(SceneId::Game);
    // One frame short of the full cover, so nothing may have changed. The twentieth frame hides
    // the popups and loads the scene together.
    world.Step(19);
    EXPECT_TRUE(ui.IsOpen<PopupOne>() && ui.IsOpen<PopupTwo>());
    EXPECT_EQ(loader.CurrentSceneId(), SceneId::Load);
    world.Step();
    EXPECT_FALSE(ui.IsAnyPopupOpen());
    EXPECT_EQ(loader.CurrentSceneId(), SceneId::Game);
    EXPECT_NE(SceneObject::Find("GameScene"), nullptr);
    EXPECT_TRUE(iris.Object().ActiveSelf());
}

TEST_F(SceneLoadingTest, TheReportingLoadCoversOnlyOnceTheSceneIsReady) {
    std::vector<float> reports;
    loader.LoadScene(
        SceneId::Game, [&](float progress) { reports.push_back(progress); }, complete);
    EXPECT_FALSE(iris.Object().ActiveSelf());
    world.Step(10);
    EXPECT_TRUE(iris.Object().ActiveSelf());
    EXPECT_EQ(SceneObject::Find("GameScene"), nullptr);
    // Only the stepping matters here, so the count is ignored.
    FramesUntilComplete();
    EXPECT_NE(SceneObject::Find("GameScene"), nullptr);
    EXPECT_EQ(reports.front(), 0.0f);
    // Progress stops at 0.9, so a caller has to take the end from the completion and not wait for
    // a report of 1.
    EXPECT_EQ(reports.back(), 0.9f);
}
