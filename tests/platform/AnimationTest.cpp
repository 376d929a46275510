/*
 * Covers key interpolation, clips played on tracks, skeleton files from loading to drawn pixels,
 * the order in which parts are placed, and the animator's states. The fixtures build small clips
 * in code or write files into the world's data folder, then step the clock and read the results.
 * Events and clip endings are recorded in one shared list, so their order relative to each other
 * is checked too.
 */
#include <gmock/gmock.h>

#include "platform/animation.h"
#include "platform/files.h"
#include "platform/render.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum AnimatedProperty;

TEST(AnimationTrack, PassesThroughItsKeysWithoutOvershootOrPause) {
    const AnimationTrack track{.Keys = {{1, 0}, {2, 1}, {3, 10}, {4, 10}, {5, 0}}};
    // Times before the first key and after the last hold the nearest key's value. At 3.5 the track
    // lies between two keys of 10 and must not swing past them; at 4.5 it is halfway from 10 to 0,
    // so 5.
    for (AnimationKey key : {AnimationKey{0, 0}, {1, 0}, {2, 1}, {3.5f, 10}, {4.5f, 5}, {9, 0}}) {
        EXPECT_FLOAT_EQ(track.Evaluate(key.Time), key.Value) << "at " << key.Time;
    }
    // Stops short of 3 because the value stays at 10 from there on, and a strict comparison would
    // fail.
    for (float time = 1; time < 2.95f; time += 0.05f) EXPECT_LT(track.Evaluate(time), track.Evaluate(time + 0.05f));
    // A rise of more than 0.02 within 0.02 seconds means a slope above 1 right at the key, so the
    // curve does not flatten out there.
    EXPECT_GT(track.Evaluate(2.01f) - track.Evaluate(1.99f), 0.02f);
}

class AnimationStateTest : public testing::Test {
protected:
    TestWorld world;
    AnimationState& state = world.Spawn<SkeletalAnimation>().State();
    std::vector<std::string> heard;

    AnimationStateTest() {
        // In "open" the events are listed out of time order on purpose, and X has a single key, so
        // it stays at 3. The event of "idle" sits on its very last moment, and "still" has no
        // length at all.
        state.Reset(SkeletonData::Create(
            {}, {{"open", 1, {{"lid", Y, {{0, 0}, {1, 2}}}, {"lid", X, {{0, 3}}}}, {{"pop", 0.5f}, {"creak", 0}}},
                 {"idle", 2, {{"lid", Y, {{0, 5}, {2, 7}}}}, {{"glint", 2}}},
                 {"still", 0}}));
        state.OnEvent().Add([this](const AnimationEvent& event) { heard.push_back(event.Name); });
        state.OnComplete().Add([this](const AnimationClip& clip) { heard.push_back(clip.Name + " ended"); });
    }
};

TEST_F(AnimationStateTest, AQueuedLoopFollowsAndNoEventIsLostInALongFrame) {
    state.SetAnimation(0, "open", false);
    state.AddAnimation(0, "idle", true);
    world.StepSeconds(0.5);
    // Emptying the list while reading it lets the next check see only what was heard after this
    // point.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("creak", "pop"));

    // One frame takes the clock from 0.5 to 6. "open" ends at 1, which leaves 5 seconds for
    // "idle": two full loops of 2 seconds and 1 second of a third, so Y is halfway between 5 and
    // 7.
    world.StepBy(5.5);
    EXPECT_THAT(heard, ElementsAre("open ended", "glint", "idle ended", "glint", "idle ended"));
    EXPECT_NEAR(state.PoseOf("lid").Y, 6, 1e-4);
}

TEST_F(AnimationStateTest, AnEndedClipHoldsItsPoseUnderHigherTracks) {
    state.SetAnimation(0, "open", false);
    world.StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("creak", "pop", "open ended"));
    EXPECT_EQ(state.PoseOf("lid").Y, 2);

    // The higher track decides Y at once, without a frame in between. "idle" has no X track, so X
    // still comes from the ended clip below.
    state.SetAnimation(1, "idle", true);
    EXPECT_EQ(state.PoseOf("lid").Y, 5);
    EXPECT_EQ(state.PoseOf("lid").X, 3);
}

TEST_F(AnimationStateTest, SurvivesUnknownNamesEmptyLoopsAndAListenerThatDropsTheData) {
    // A looping clip without length could end any number of times within one frame; it has to
    // report its end just once over all three frames.
    state.SetAnimation(0, "still", true);
    state.SetAnimation(0, "dance", true);
    world.Step(3);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("dance")));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("still ended"));

    // This listener drops the data on the first event, "creak", while "pop" and the end of the
    // clip are still due in the same frame. Both must still be delivered without touching the
    // dropped data.
    state.OnEvent().Add([this](const AnimationEvent&) { state.Reset(nullptr); });
    state.SetAnimation(0, "open", false);
    world.StepBy(1);
    EXPECT_THAT(heard, ElementsAre("creak", "pop", "open ended"));
    EXPECT_FALSE(state.Current(0));
}

class SkeletonFileTest : public testing::Test {
protected:
    TestWorld world;

    SkeletonDataPtr Load(std::string_view json) {
        const std::string bar = R"(<svg width="200" height="40"><rect width="200" height="40" fill="#f00"/></svg>)";
        Files::Write(world.DataFolder() + "/pack/bar.svg", bar);
        // An image that really exists one level above the pack, so a sprite path climbing out of
        // the folder is refused for where it leads and not for being absent.
        Files::Write(world.DataFolder() + "/outside.svg", bar);
        Files::Write(world.DataFolder() + "/pack/arm.json", json);
        return SkeletonData::Load(world.DataFolder() + "/pack/arm.json");
    }
};

TEST_F(SkeletonFileTest, AChildPartSwingsWithItsParentInTheWorldAndOnACanvas) {
    // The hand is listed before the arm it hangs on, so loading has to resolve parents by name
    // after reading the parts.
    const SkeletonDataPtr arm = Load(R"({
        "Parts": [{"Name": "hand", "Sprite": "bar.svg", "Parent": "arm", "Position": [2, 0], "Pivot": [0, 0.5]},
                  {"Name": "arm", "Position": [1, 0]}],
        "Clips": [{"Name": "raise", "Duration": 1,
                   "Tracks": [{"Part": "arm", "Property": "rotation", "Keys": [[0, 0], [1, 90]]}]}]})");
    ASSERT_TRUE(arm);
    Display::Open(DisplayKind::Software);
    world.Spawn<Camera>().GetTransform().SetPosition({0, 0, -10});
    Transform& canvas = SceneObject::CreateUI("Canvas").AddComponent<Canvas>().GetTransform();
    // The same data goes through a player in the world and one on a canvas, and both must draw the
    // same pixels.
    SkeletonPlayer* players[] = {&world.Spawn<SkeletalAnimation>(),
                                 &SceneObject::CreateUI("Arm", &canvas).AddComponent<SkeletalGraphic>()};
    for (SkeletonPlayer* player : players) {
        player->SetData(arm);
        player->State().SetAnimation(0, "raise", false);
        world.StepSeconds(player->DurationOf("raise"));

        // The hand now stands upright from (1, 2) to (1, 4), and the origin is the middle of the screen.
        const Picture screen = ScreenCapture::Read();
        // The bar is 200 pixels long and covers 2 units, so a unit is 100 pixels and x = 1 is
        // column 640. The rows lie 10 pixels to either side of the bar's ends at 200 and 400.
        for (int y : {190, 210, 390, 410}) EXPECT_EQ(screen.At(540 + 100, 960 + y).r > 200, y > 200 && y < 400) << y;
        // Clears the first player's picture, which would otherwise satisfy the check for the
        // second.
        player->SetData(nullptr);
    }
}

TEST_F(SkeletonFileTest, AnUnsoundFileIsRefusedWithItsReason) {
    // One part here and MaxParts more from the loop make one too many. The list of keys below is
    // built the same way.
    std::string tooManyParts = R"({"Parts": [{"Name": "0"})";
    for (size_t i = 1; i <= SkeletonData::MaxParts; ++i) tooManyParts += Format(R"(,{{"Name": "{0}"}})", i);
    tooManyParts += "]}";
    std::string tooManyKeys = R"({"Clips": [{"Tracks": [{"Property": "x", "Keys": [[0, 0])";
    for (size_t i = 1; i <= SkeletonData::MaxKeysPerTrack; ++i) tooManyKeys += Format(",[{0}, 0]", i);
    tooManyKeys += "]}]}]}";
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each file has one fault, and the expected text is the part of the message that names it: the
    // broken file, a missing parent, a cycle, a sprite outside the pack, an unknown property,
    // absent or unordered keys, or an exceeded limit.
    const Case cases[] = {
        {R"({"Parts": [)", "arm.json"},
        {R"({"Parts": [{"Name": "a", "Parent": "ghost"}]})", "ghost"},
        {R"({"Parts": [{"Name": "a", "Parent": "b"}, {"Name": "b", "Parent": "a"}]})", "loop"},
        {R"({"Parts": [{"Name": "a", "Sprite": "../outside.svg"}]})", "outside.svg"},
        {R"({"Clips": [{"Tracks": [{"Property": "hue", "Keys": [[0, 0]]}]}]})", "hue"},
        {R"({"Clips": [{"Tracks": [{"Property": "x"}]}]})", "keys"},
        {R"({"Clips": [{"Tracks": [{"Property": "x", "Keys": [[1, 0], [0, 0]]}]}]})", "keys"},
        {tooManyParts.c_str(), "more than the 1000 allowed"},
        {tooManyKeys.c_str(), "more than the 10000 allowed"},
    };
    for (const Case& each : cases) {
        world.Logs().Clear();
        EXPECT_FALSE(Load(each.json)) << each.json;
        // Exactly one error is expected for each file, which is why the log is cleared before
        // every load.
        EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr(each.reason)));
    }
}

TEST(SkeletonData, PlacesEveryPartAfterItsParentWhateverTheOrderOfTheParts) {
    // A chain as long as allowed, listed from its end, and a small tree beside it.
    std::vector<SkeletonPart> parts;
    // Counts down from MaxParts - 4 to 0, which gives MaxParts - 3 links; the three parts of the
    // tree fill the list up to the limit. Every child comes before its parent, the hardest order
    // for the sort.
    for (size_t i = SkeletonData::MaxParts - 3; i-- > 0;)
        parts.push_back({.Name = Format("link{0}", i), .Parent = i ? Format("link{0}", i - 1) : ""});
    parts.push_back({.Name = "leaf", .Parent = "stem"});
    parts.push_back({.Name = "stem", .Parent = "root"});
    parts.push_back({.Name = "root"});
    const SkeletonDataPtr data = SkeletonData::Create(parts, {});

    ASSERT_EQ(data->PlacementOrder().size(), parts.size());
    std::vector<bool> isPlaced(parts.size());
    for (const int part : data->PlacementOrder()) {
        const int parent = data->ParentIndex(part);
        // A negative index means that the part has no parent. Any other parent must already have
        // been visited.
        EXPECT_TRUE(parent < 0 || isPlaced[parent]) << parts[part].Name;
        isPlaced[part] = true;
    }
    // Parent indexes refer to the list as it was passed in: "leaf" is third from the end and
    // "stem" second from the end.
    EXPECT_EQ(data->ParentIndex(parts.size() - 3), static_cast<int>(parts.size() - 2));
}

class AnimatorTest : public testing::Test {
protected:
    TestWorld world;
    SceneObject& heart = SceneObject::CreateUI("Heart");
    CanvasGroup& group = heart.AddComponent<CanvasGroup>();
    Animator& animator = heart.AddComponent<Animator>();

    AnimatorTest() {
        // A scale other than 1 shows whether a clip multiplies the object's own scale or
        // overwrites it.
        heart.GetTransform().SetLocalScale({2, 2, 1});
        animator.Bind("heart", heart.GetTransform());
        // The first state is the one the animator starts in. "Like" leads through "Glow" back to
        // "Idle", while "Hide" names no successor and therefore stays.
        animator.SetStates({{.Clip = {"Idle", 1}, .Loop = true},
                            {.Clip = {"Like", 1, {{"heart", ScaleX, {{0, 1}, {1, 3}}}}, {{"Done", 1}}}, .Next = "Glow"},
                            {.Clip = {"Glow", 1}, .Next = "Idle"},
                            {.Clip = {"Hide", 1, {{"heart", Alpha, {{0, 0.5f}, {1, 0}}}}}}});
    }
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateAndThoseThatFollow) {
    int events = 0;
    animator.OnEvent().Add([&](const AnimationEvent&) { ++events; });
    animator.SetTrigger("Like");
    animator.SetTrigger("Hide");
    animator.ResetTrigger("Hide");
    // Triggers act on a later frame and not inside the call, so the state is still the old one
    // here.
    EXPECT_EQ(animator.CurrentState(), "Idle");

    world.StepSeconds(0.5);
    // Halfway through "Like" the track gives 2, which multiplies the object's own 2 to 4.
    EXPECT_NEAR(heart.GetTransform().LocalScale().x, 4, 1e-4);
    // At 2.5 seconds "Like" and "Glow" have taken one second each and "Idle" has run for half a
    // second, so the scale is the object's own again.
    world.StepSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(heart.GetTransform().LocalScale().x, 2);
    EXPECT_EQ(events, 1);
}

TEST_F(AnimatorTest, PlayShowsAtOnceAndHoldsUntilItIsEnabledAgain) {
    animator.Play(Animator::StateId("Hide"));
    // Play applies the first key at once, before any frame is stepped.
    EXPECT_EQ(group.Alpha(), 0.5f);
    // An unknown state is logged and leaves "Hide" running.
    animator.Play("Dance");
    world.StepSeconds(3);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_THAT(world.Logs().Errors(), ElementsAre(HasSubstr("Dance")));

    // Switching the object off and on drops the held pose, and alpha is back at 1 without a frame.
    heart.SetActive(false);
    heart.SetActive(true);
    EXPECT_EQ(group.Alpha(), 1);
}

}  // namespace
