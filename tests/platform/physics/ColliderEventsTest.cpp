/*
 * Drives a simulated mouse over box colliders in the world and checks which objects hear the
 * gesture, in what order hits are listed and which camera is reported. World points are turned
 * into screen points first, because the mouse and the raycast both work in screen space. Recorders
 * note the gestures that reach their object, while the order of hits is read straight from the
 * event system.
 */
#include <gmock/gmock.h>

#include "platform/physics.h"
#include "platform/render.h"
#include "tests/support/UIWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Names = std::vector<std::string>;

struct GestureRecorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler {
    void OnPointerDown(const PointerEventData& event) override { Record("down", event); }
    void OnPointerUp(const PointerEventData& event) override { Record("up", event); }
    void OnPointerClick(const PointerEventData& event) override { Record("click", event); }
    void OnDrag(const PointerEventData& event) override { Record("drag", event); }
    // Heard grows in order of delivery, but Last is overwritten, so after a click it holds the
    // click's event and not the press.
    void Record(const std::string& kind, const PointerEventData& event) {
        Heard.push_back(kind);
        Last = event;
    }

    Names Heard;
    PointerEventData Last;
};

// A world object with a collider of the given size, seen by a camera at the origin.
GestureRecorder& SpawnTarget(UIWorld& world, const std::string& name, Vector3 at, Vector2 size = {2, 1}) {
    return world.Spawn<GestureRecorder>(name, [&](GestureRecorder& target) {
        target.GetTransform().SetPosition(at);
        target.Object().AddComponent<BoxCollider2D>().Size = size;
    });
}

Camera& SpawnCamera(UIWorld& world) {
    Camera& camera = world.Spawn<Camera>("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    return camera;
}

Vector2 ScreenOf(Vector2 world) { return PointerDriver::ScreenPoint(Vector3(world.x, world.y, 0)); }

}  // namespace

// The 2 by 1 box at {3, 2} spans x from 2 to 4 and y from 1.5 to 2.5, so {3.9, 2.4} hits and {4.1,
// 2} misses. The drag ends outside the box, yet the pressed object still hears the up, and no
// click follows.
TEST(ColliderEvents, AColliderSeenByTheGameCameraTakesTheGesture) {
    struct Case {
        const char* name;
        Vector2 pressAt, releaseAt;  // in the world
        Names heard;
    };
    const Case cases[] = {
        {"a click", {3, 2}, {3, 2}, {"down", "up", "click"}},
        {"near the edge", {3.9f, 2.4f}, {3.9f, 2.4f}, {"down", "up", "click"}},
        {"a miss", {4.1f, 2}, {4.1f, 2}, {}},
        {"a drag", {3, 2}, {0, -3}, {"down", "drag", "drag", "drag", "drag", "up"}},
    };
    for (const Case& c : cases) {
        UIWorld world;
        const Camera& camera = SpawnCamera(world);
        GestureRecorder& target = SpawnTarget(world, "Target", {3, 2, 0});
        world.mouse.Press(ScreenOf(c.pressAt));
        // Four glide steps give the last case its four drags; with equal points the pointer stays
        // put and no drag is heard.
        world.mouse.Glide(ScreenOf(c.releaseAt), 4);
        world.mouse.Release();
        EXPECT_EQ(target.Heard, c.heard) << c.name;
        if (!c.heard.empty()) {
            EXPECT_EQ(target.Last.PressCamera.Get(), &camera) << c.name;
        }
    }
}

TEST(ColliderEvents, TheShapeFollowsItsObjectsTurnAndScale) {
    UIWorld world;
    SpawnCamera(world);
    GestureRecorder& target = SpawnTarget(world, "Target", {0, 0, 0});
    // Casts at once, with no frame stepped since the last change, so a new turn or scale has to
    // count immediately.
    const auto hits = [](Vector2 point) { return !EventSystem::RaycastAll(ScreenOf(point)).empty(); };
    EXPECT_TRUE(hits({0.9f, 0}));
    EXPECT_FALSE(hits({0, 0.9f}));

    target.GetTransform().SetEulerAngles({0, 0, 90});
    EXPECT_FALSE(hits({0.9f, 0}));
    EXPECT_TRUE(hits({0, 0.9f}));

    // With no width or height left, even the middle of the box must miss.
    target.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(hits({0, 0}));
}

TEST(ColliderEvents, TheInterfaceAndTheObjectDrawnInFrontComeFirst) {
    UIWorld world;
    SpawnCamera(world);
    GestureRecorder& behind = SpawnTarget(world, "Behind", {0, 0, 0});
    GestureRecorder& front = SpawnTarget(world, "Front", {0.5f, 0, 0});
    front.Object().AddComponent<SpriteRenderer>().SetSortingOrder(1);
    // Created later, but drawn behind.
    SpawnTarget(world, "Under", {0, 0, 0}).Object().AddComponent<SpriteRenderer>().SetSortingOrder(-1);

    const auto namesAt = [](Vector2 point) {
        Names names;
        for (const RaycastResult& hit : EventSystem::RaycastAll(ScreenOf(point))) names.push_back(hit.Object->Name());
        return names;
    };
    EXPECT_THAT(namesAt({0.2f, 0}), ElementsAre("Front", "Behind", "Under"));

    // Front starts at x = -0.5, so at -0.8 only the other two lie under the panel.
    const Vector2 screen = ScreenOf({-0.8f, 0});
    world.AddBox("Panel", {screen.x - 50, screen.y - 50, 100, 100});
    EXPECT_THAT(namesAt({-0.8f, 0}), ElementsAre("Panel", "Behind", "Under"));
    world.mouse.Click(screen);
    EXPECT_THAT(behind.Heard, IsEmpty());
    EXPECT_THAT(front.Heard, IsEmpty());
}
