/*
 * Checks which object receives a pointer event, in what order events arrive and what a raycast
 * finds. Recorder components write the names of the events they get into a list, and the tests
 * compare that list after a gesture played by a pointer driver. Raycast tests skip the gesture and
 * compare the names of the objects hit at one point, from front to back. Tables of cases run in a
 * new world each time, so no pressed state carries over.
 */
#include <gmock/gmock.h>

#include "platform/input.h"
#include "tests/support/UIWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Names = std::vector<std::string>;

struct PressRecorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEventData& event) override {
        Record("down", event);
        // Runs after the event is recorded, so "down" is kept even if the callback destroys the
        // object or throws.
        if (WhenPressed) WhenPressed();
    }
    void OnPointerUp(const PointerEventData& event) override { Record("up", event); }
    void OnPointerClick(const PointerEventData& event) override { Record("click", event); }
    void Record(const std::string& kind, const PointerEventData& event) {
        Heard->push_back(kind);
        Last = event;
    }

    // Shared so that a test can hold the list and read it after the component is destroyed.
    std::shared_ptr<Names> Heard = std::make_shared<Names>();
    PointerEventData Last;
    Action WhenPressed;
};

struct DragRecorder : PressRecorder, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEventData& event) override { Record("begin", event); }
    void OnDrag(const PointerEventData& event) override { Record("drag", event); }
    void OnEndDrag(const PointerEventData& event) override { Record("end", event); }
};

Names NamesAt(Vector2 point) {
    Names names;
    for (const RaycastResult& hit : EventSystem::RaycastAll(point)) names.push_back(hit.Object->Name());
    return names;
}

constexpr Rect Corner{0, 0, 200, 200};
constexpr Vector2 InCorner{100, 100};

}  // namespace

TEST(EventSystem, AGestureStaysWithThePressedHandlerUnderABlocker) {
    for (const bool byTouch : {false, true}) {
        UIWorld world;
        Canvas& game = world.AddCameraCanvas({3, 4});
        auto& option = world.AddBox("Option", Corner, &game.GetTransform()).Object().AddComponent<DragRecorder>();
        SceneObject& blocker = world.AddBox("Blocker", {0, 0, 1080, 1920}).Object();
        const auto& blockerEvents = blocker.AddComponent<DragRecorder>();
        blocker.SetActive(false);
        // The blocker appears in the middle of the press and covers the screen, so the rest of the
        // gesture happens on top of it.
        option.WhenPressed = [&] { blocker.SetActive(true); };

        PointerDriver pointer = byTouch ? PointerDriver(world, 0) : PointerDriver(world);
        pointer.Press(InCorner);
        // Eleven units are enough to begin a drag. The move that begins it reports only "begin";
        // the next one reports "drag".
        pointer.Move({100, 111});
        pointer.Move({105, 500});
        // Measured from the previous position, not from the press: 105 - 100 and 500 - 111.
        EXPECT_EQ(option.Last.Delta, Vector2(5, 389));
        EXPECT_EQ(option.Last.PressPosition, InCorner);
        EXPECT_EQ(option.Last.PressCamera.Get(), game.WorldCamera());
        // Frames in which the pointer rests must add no further drag events.
        world.Step(3);
        pointer.Release();

        // The release comes before the end of the drag, and no click follows it.
        EXPECT_THAT(*option.Heard, ElementsAre("down", "begin", "drag", "up", "end"));
        EXPECT_THAT(*blockerEvents.Heard, IsEmpty());
    }
}

TEST(EventSystem, AClickNeedsOneHandlerAndNoDrag) {
    struct Case {
        const char* name;
        bool inDraggable;
        Vector2 releaseAt;
        Names button;
        Names parent;
    };
    // The limit is 10 units and has to be exceeded: 10 still clicks, 10.5 drags. The drag goes to
    // the parent and takes the click from the button, though the button still hears the release.
    const Case cases[] = {
        {"at the threshold", true, {110, 100}, {"down", "up", "click"}, {}},
        {"past the threshold", true, {110.5f, 100}, {"down", "up"}, {"begin", "end"}},
        {"moved with nothing to drag", false, {180, 100}, {"down", "up", "click"}, {}},
        {"released outside", false, {300, 100}, {"down", "up"}, {}},
    };
    for (const Case& c : cases) {
        UIWorld world;
        RectTransform& list = world.AddBox("List", {0, 0, 800, 800});
        auto& parent = list.Object().AddComponent<DragRecorder>();
        // A disabled recorder receives nothing, so in those cases the button has nothing draggable
        // above it.
        parent.SetEnabled(c.inDraggable);
        RectTransform& face = world.AddRect("Button", Corner, &list);
        const auto& button = face.Object().AddComponent<PressRecorder>();
        // The icon is what the pointer hits, since the button itself has no graphic; the events
        // have to climb to the button.
        world.AddBox("Icon", Corner, &face);

        world.mouse.Drag(InCorner, c.releaseAt, 1);
        EXPECT_EQ(*button.Heard, c.button) << c.name;
        EXPECT_EQ(*parent.Heard, c.parent) << c.name;
    }
}

TEST(EventSystem, SurvivesWhatAHandlerDoesToItsOwnObject) {
    struct Case {
        const char* name;
        void (*onDown)(SceneObject&);
        Names heard;
    };
    // A destroyed object hears nothing more, a deactivated one still gets its release but no drag,
    // and an exception leaves the gesture as it was.
    const Case cases[] = {
        {"destroys", [](SceneObject& object) { Destroy(object); }, {"down"}},
        {"deactivates", [](SceneObject& object) { object.SetActive(false); }, {"down", "up"}},
        {"throws", [](SceneObject&) { throw std::runtime_error("broken"); }, {"down", "begin", "drag", "up", "end"}},
    };
    for (const Case& c : cases) {
        UIWorld world;
        auto& recorder = world.AddBox("Box", Corner).Object().AddComponent<DragRecorder>();
        recorder.WhenPressed = [&] { c.onDown(recorder.Object()); };
        // Copied before the gesture, because the recorder may be gone afterwards.
        const auto heard = recorder.Heard;
        // Two moves of 30 units each: the first begins the drag and the second continues it.
        world.mouse.Drag(InCorner, {100, 160}, 2);
        EXPECT_EQ(*heard, c.heard) << c.name;
    }
}

TEST(EventSystem, FingersAreFollowedApartAndACancelledOneDoesNotClick) {
    UIWorld world;
    const auto& left = world.AddBox("Left", Corner).Object().AddComponent<PressRecorder>();
    const auto& right = world.AddBox("Right", {400, 0, 200, 200}).Object().AddComponent<PressRecorder>();
    PointerDriver(world, 0).Press(InCorner);
    PointerDriver(world, 1).Click({500, 100});
    // Finger 0 is still down on the left box. Cancelling it must send the release without the
    // click that lifting it there would bring.
    InputInjection::CancelTouch(0);
    world.Step();
    EXPECT_THAT(*left.Heard, ElementsAre("down", "up"));
    EXPECT_THAT(*right.Heard, ElementsAre("down", "up", "click"));
}

TEST(EventSystem, SendReachesOnlyTheObjectItself) {
    UIWorld world;
    RectTransform& parent = world.AddBox("Parent", Corner);
    const auto& recorder = parent.Object().AddComponent<DragRecorder>();
    // The parent could handle this drag, but sending does not climb the hierarchy, so the result
    // is false and nothing is recorded.
    EXPECT_FALSE(EventSystem::Send(world.AddBox("Child", Corner, &parent).Object(), PointerEventKind::Drag, {}));
    EXPECT_TRUE(EventSystem::Send(parent.Object(), PointerEventKind::BeginDrag, {}));
    EXPECT_THAT(*recorder.Heard, ElementsAre("begin"));
}

TEST(Raycast, GoesFrontToBackAcrossCanvases) {
    UIWorld world;
    Canvas& raised = world.AddBox("Raised", Corner).Object().AddComponent<Canvas>();
    raised.SetOverrideSorting(true);
    raised.SetSortingOrder(1);
    world.AddBox("Child", Corner, &world.AddBox("Parent", Corner));
    // Without override sorting the order of 50 has no effect. The canvas keeps its place as a
    // later sibling, in front of Parent and Child but behind the later canvas.
    world.AddBox("Nested", Corner).Object().AddComponent<Canvas>().SetSortingOrder(50);
    world.AddBox("Later canvas", Corner, &UIWorld::AddCanvas("Later").GetTransform());
    Canvas& game = world.AddCameraCanvas({-2, 7});
    // Even an order of 100 does not bring a camera canvas in front of the others, so its box comes
    // last.
    game.SetSortingOrder(100);
    world.AddBox("Game", Corner, &game.GetTransform());

    EXPECT_THAT(NamesAt(InCorner), ElementsAre("Raised", "Later canvas", "Nested", "Child", "Parent", "Game"));
}

TEST(Raycast, HonoursWhatIsAboveTheGraphic) {
    struct Case {
        const char* name;
        void (*prepare)(SceneObject& parent);
        bool hit;
    };
    const Case cases[] = {
        {"transparent group", [](SceneObject& parent) { parent.AddComponent<CanvasGroup>().SetAlpha(0); }, true},
        {"open group", [](SceneObject& parent) { parent.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, false},
        {"inactive", [](SceneObject& parent) { parent.SetActive(false); }, false},
        {"disabled canvas", [](SceneObject& parent) { parent.AddComponent<Canvas>().SetEnabled(false); }, false},
        {"collapsed", [](SceneObject& parent) { parent.GetTransform().SetLocalScale({}); }, false},
        {"clipped", [](SceneObject& parent) { parent.AddComponent<RectMask2D>(); }, false},
        {"masked", [](SceneObject& parent) { parent.AddComponent<Mask>(); }, false},
        {"beside a hole", [](SceneObject& parent) { parent.AddComponent<Mask>().inverted = true; }, true},
    };
    for (const Case& c : cases) {
        UIWorld world;
        // Only 50 x 50, so the tested point at 100, 100 is outside the parent but inside its
        // child. Clipping or masking by the parent therefore hides the child there, while an
        // inverted mask leaves it open.
        RectTransform& parent = world.AddBox("Parent", {0, 0, 50, 50});
        world.AddBox("Box", Corner, &parent);
        c.prepare(parent.Object());
        // The parent does not reach the point, so the child's name alone is expected. Zero alpha
        // still counts as a hit.
        EXPECT_EQ(NamesAt(InCorner), c.hit ? Names{"Box"} : Names{}) << c.name;
    }
}
