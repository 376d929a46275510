/*
 * Records which hooks, phases and routines run, and in what order, as the world is stepped. A
 * probe component notes its object's name with each hook it receives; other callbacks note a word
 * of their own in the same journal. Tests take the notes, which also empties the journal, so each
 * comparison covers what happened since the last one. Setup notes are thrown away in the same
 * manner before the part under test. Scene loading, time scaling, cloning and destruction are all
 * observed through the same frame steps.
 */
#include <gmock/gmock.h>

#include "platform/tween.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Journal : std::vector<std::string> {};

void Note(std::string line) { RunState<Journal>().push_back(std::move(line)); }

// Leaves an empty journal behind, so no note is seen twice.
std::vector<std::string> TakeNotes() { return std::exchange(RunState<Journal>(), {}); }

class Probe : public Component {
public:
    // Runs after the destroy note, which lets a test act in the middle of a destruction.
    Action onDestroy;

protected:
    void OnValidate() override { Hook("validate"); }
    void Awake() override { Hook("awake"); }
    void OnEnable() override { Hook("enable"); }
    void Start() override { Hook("start"); }
    void Update() override { Hook("update"); }
    void LateUpdate() override { Hook("late"); }
    void OnDisable() override { Hook("disable"); }
    void OnDestroy() override {
        Hook("destroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationPause(bool paused) override { Hook(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Hook("quit"); }
    // The copy gets a new probe; onDestroy is not carried over.
    void Clone(SceneObject& copy) const override { copy.AddComponent<Probe>(); }

private:
    void Hook(const char* hook) const { Note(Object().Name() + " " + hook); }
};

Probe& AddProbe(std::string name, Transform* parent = nullptr) {
    return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
}

// The two waits end in the same frame at different points: the first after the updates and
// callbacks, the second once drawing is done.
Routine NoteResumptions() {
    co_await NextFrame{};
    Note("routine");
    co_await WaitForEndOfFrame{};
    Note("end of frame");
}

}  // namespace

TEST(Frame, RunsItsStepsInTheFixedOrder) {
    // With a frame as long as the fixed step, one fixed update falls in the frame.
    TestWorld world(Time::FixedDeltaTime);
    // Listed out of the frame's order, so that the result can't come from the order of adding.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Present, "present"},        {FramePhase::Draw, "draw"},         {FramePhase::Layout, "layout"},
        {FramePhase::Callbacks, "callbacks"},    {FramePhase::FixedUpdate, "fixed"}, {FramePhase::UiEvents, "ui"},
        {FramePhase::PlatformEvents, "platform"}};
    for (const auto& [phase, name] : phases) FrameLoop::Add(phase, [name = name] { Note(name); });
    Probe& probe = AddProbe("a");
    probe.StartRoutine(NoteResumptions());
    Tweens::DelayedCall(0.0f, [] { Note("tween"); });
    // Destroyed before its first frame, b gets no start or update, but its disable and destroy
    // still wait until after the frame is presented.
    Destroy(AddProbe("b").Object());
    Scenes::Register(1, [] { Note("scene"); });
    Scenes::LoadSceneAsync(1, LoadSceneMode::Additive);
    // Drops the validate, awake and enable notes made while the probes were set up.
    TakeNotes();

    world.Step();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("platform", "ui", "a start", "fixed", "a update", "callbacks", "routine", "tween", "a late",
                            "layout", "draw", "end of frame", "present", "b disable", "b destroy", "scene"));
}

TEST(Frame, OnlyScaledTimeFollowsTheTimeScale) {
    TestWorld world(0.25);
    Time::SetTimeScale(0.5f);
    // Four frames of 0.25 seconds make 1 second unscaled. At half speed each counts 0.125, which
    // adds up to 0.5.
    world.Step(4);
    EXPECT_EQ(Time::Time(), 0.5);
    EXPECT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_EQ(Time::UnscaledTime(), 1.0);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 1.0);
}

TEST(Frame, AHookThatFollowsAnEmptyRefIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        Ref<Probe> gone;
        void Update() override { gone->SetEnabled(false); }
    };
    TestWorld world;
    // Spawned before the probe, so the probe's notes show that the frame carried on past the
    // failing hook.
    world.Spawn<Careless>();
    AddProbe("a");
    world.Step();
    EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("Probe")));
    EXPECT_EQ(TakeNotes().back(), "a late");
}

TEST(Lifecycle, ATemplateWakesOnceBuiltParentsFirstAndAnInactivePartWhenActivated) {
    TestWorld world;
    // The root's own probe is added last, yet its notes come first: the hooks wait until the
    // template is built and then go down the hierarchy, each kind finished before the next begins.
    const Prefab<Probe> prefab("root", [](Transform* parent) -> Probe& {
        SceneObject& root = SceneObject::Create("root", parent);
        AddProbe("child", &root.GetTransform());
        AddProbe("hidden", &root.GetTransform()).Object().SetActive(false);
        return root.AddComponent<Probe>();
    });
    Probe& root = Instantiate(prefab);
    EXPECT_THAT(TakeNotes(), ElementsAre("root validate", "child validate", "hidden validate", "root awake",
                                         "child awake", "root enable", "child enable"));

    // While inactive the part was validated but not woken; awake and enable come with its
    // activation.
    root.GetTransform().FindDescendant("hidden")->Object().SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("hidden awake", "hidden enable"));

    const SceneObject& copy = Instantiate(root.Object(), nullptr);
    EXPECT_EQ(copy.GetComponentsInChildren<Probe>().size(), 3u);
}

TEST(Lifecycle, ActivityFollowsTheHierarchyAndStartRunsOnce) {
    TestWorld world;
    SceneObject& parent = SceneObject::Create("parent");
    Probe& child = AddProbe("a", &parent.GetTransform());
    world.Step();
    TakeNotes();

    parent.SetActive(false);
    world.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a disable"));
    // The child's own flag is untouched; it was inactive because its parent was.
    EXPECT_TRUE(child.Object().ActiveSelf());

    // Leaving the inactive parent makes the child active again. It gets enable and updates but no
    // second start, as it started in the first frame.
    child.GetTransform().SetParent(nullptr);
    world.Step();
    child.SetEnabled(false);
    world.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a enable", "a update", "a late", "a disable"));
}

TEST(Lifecycle, DestructionEmptiesRefsAtOnceAndRunsHooksAtTheFramesEndChildrenFirst) {
    TestWorld world;
    Probe& parent = AddProbe("parent");
    const Ref<Probe> child = &AddProbe("child", &parent.GetTransform());
    Probe& other = AddProbe("other");
    // Already disabled, so its destruction brings no disable note.
    other.SetEnabled(false);
    // Asks for another destruction while one is running. It is carried out in the same pass,
    // before the parent's hooks.
    child->onDestroy = [&] { Destroy(other.Object()); };
    TakeNotes();

    Destroy(parent.Object());
    // The second request changes nothing: each hook still appears once.
    Destroy(parent.Object());
    EXPECT_FALSE(child);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    world.Step();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("child disable", "child destroy", "other destroy", "parent disable", "parent destroy"));
    EXPECT_THAT(SceneObject::Roots(), IsEmpty());
}

TEST(Lifecycle, NoticesReachOnlyActiveComponentsAndQuitDestroysEverything) {
    TestWorld world;
    DontDestroyOnLoad(AddProbe("a").Object());
    AddProbe("hidden").Object().SetActive(false);
    TakeNotes();
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    // Quitting reaches the active probe as a notice, then destroys the hidden object, and last the
    // one kept across scene loads.
    world.Quit();
    EXPECT_THAT(TakeNotes(), ElementsAre("a pause", "a resume", "a quit", "hidden destroy", "a disable", "a destroy"));
}

TEST(Scenes, ALoadReplacesAllButTheSurvivorsOnceItMayActivate) {
    TestWorld world;
    const Ref<SceneObject> old = &SceneObject::Create("old");
    const Ref<SceneObject> kept = &SceneObject::Create("kept");
    DontDestroyOnLoad(*kept);
    // The new object is woken and enabled first and switched off afterwards, all before the scene
    // is announced as loaded.
    Scenes::Register(1, [] { BuildScope::StartInactive(AddProbe("new").Object()); });
    Scenes::SceneLoaded().Add([](int index) { Note(Format("loaded {0}", index)); });

    const auto load = Scenes::LoadSceneAsync(1);
    load->AllowSceneActivation = false;
    world.Step(3);
    // A load that may not activate waits at 0.9, with the old scene still in place.
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(old);

    load->AllowSceneActivation = true;
    world.Step(2);
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_THAT(TakeNotes(), ElementsAre("new validate", "new awake", "new enable", "new disable", "loaded 1"));
}

TEST(Scenes, AnUnknownIndexLeavesTheSceneAlone) {
    TestWorld world;
    const Ref<SceneObject> old = &SceneObject::Create("old");
    // No scene is registered as 7, so the old objects stay and one error is logged.
    Scenes::LoadSceneAsync(7);
    world.Step();
    EXPECT_TRUE(old);
    EXPECT_EQ(world.Logs().Errors().size(), 1u);
}
