/*
 * Checks the lifetime of shared objects: singleton components, a canvas singleton, handlers on the
 * event bus and pooled components. Small types defined here give the templates something concrete
 * to work on, and a TestWorld per test supplies the scene and the frames. A Ref that converts to
 * false shows that its object is gone, while a Listener's string records the order in which its
 * handlers were called.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/PersistentRoot.h"
#include "core/PooledComponent.h"
#include "core/SingletonCanvas.h"
#include "tests/support/TestWorld.h"

namespace {

class SomeManager final : public SingletonComponent<SomeManager> {};
class SomeScreen final : public SingletonCanvas<SomeScreen> {};
class Bead final : public PooledComponent<Bead> {};

struct Listener : Component {
    std::string heard;

    void First(const std::any&) { heard += '1'; }
    void Second(const std::any&) { heard += '2'; }
    // Removes itself while the event is being raised, which must not make the bus skip the handler
    // after it.
    void Leave(const std::any&) { EventManager::Ins().Unregister(EventId::ChangeCoinCount, {this, &Listener::Leave}); }
};

Prefab<Bead> BeadPrefab() {
    return {"Bead",
            [](Transform* parent) -> Bead& { return SceneObject::Create("Bead", parent).AddComponent<Bead>(); }};
}

}  // namespace

TEST(SingletonComponent, TheFirstWinsUntilItIsDestroyed) {
    TestWorld world;
    EXPECT_FALSE(SomeManager::Ins());
    auto& first = world.Spawn<SomeManager>();
    const Ref<SomeManager> second = &world.Spawn<SomeManager>();
    world.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SomeManager::Ins(), &first);

    // No frame passes between this and the next spawn, so the place of the instance has to be free
    // at once.
    Destroy(first.Object());
    auto& third = world.Spawn<SomeManager>();
    third.Object().AddComponent<PersistentRoot>();
    Scenes::Register(1, [] {});
    Scenes::LoadSceneAsync(1);
    world.Step();
    EXPECT_EQ(SomeManager::Ins(), &third);
}

TEST(SingletonCanvas, FindsItsCanvasAndSwitchesItOn) {
    TestWorld world;
    SceneObject& object = SceneObject::CreateUI("Screen");
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetEnabled(false);
    object.AddComponent<SomeScreen>();
    EXPECT_TRUE(canvas.Enabled());
    SomeScreen::Ins()->SetRender(false);
    EXPECT_TRUE(!canvas.Enabled() && object.ActiveSelf());
}

TEST(EventManager, CallsInOrderAndUnregistersTheLastOccurrence) {
    TestWorld world;
    auto& listener = world.Spawn<Listener>();
    auto& bus = EventManager::Ins();
    constexpr EventId Coins = EventId::ChangeCoinCount;
    bus.Raise(Coins);
    for (const auto method : {&Listener::Leave, &Listener::First, &Listener::Second, &Listener::First})
        bus.Register(Coins, {&listener, method});
    bus.Raise(EventId::ChangeHintCount);
    bus.Raise(Coins);
    // Leave dropped out during the raise before, which heard "121". This removes the later First,
    // so the next raise adds "12"; dropping the earlier one would add "21".
    bus.Unregister(Coins, {&listener, &Listener::First});
    bus.Unregister(Coins, {&world.Spawn<Listener>(), &Listener::Second});
    bus.Raise(Coins);
    EXPECT_EQ(listener.heard, "12112");

    Destroy(listener);
    bus.Raise(Coins);
    EXPECT_EQ(listener.heard, "12112");
}

TEST(EventManager, AFailureStopsTheRestAndReachesTheRaiser) {
    TestWorld world;
    EventManager::Ins().Register(EventId::ChangeHintCount, [](const std::any&) { throw std::runtime_error("broken"); });
    EventManager::Ins().Register(EventId::ChangeHintCount, [](const std::any&) { ADD_FAILURE(); });
    EXPECT_THROW(EventManager::Ins().Raise(EventId::ChangeHintCount), std::runtime_error);
}

TEST(Pool, ReusesTheOldestCopyOnceAndReparentsOnlyWhenAsked) {
    TestWorld world;
    const Prefab<Bead> prefab = BeadPrefab();
    Transform* left = &SceneObject::Create("left").GetTransform();
    Transform* right = &SceneObject::Create("right").GetTransform();
    Bead& a = Bead::GetInstance(prefab, left);
    Bead& b = Bead::GetInstance(prefab, left);
    a.Recycle();
    // A second recycle must not queue the copy again, or the next two requests would both get a.
    a.Recycle();
    b.Recycle();
    EXPECT_FALSE(a.Object().ActiveSelf());

    EXPECT_EQ(&Bead::GetInstance(prefab, right), &a);
    // A copy of the prefab object leads to the same queue, and true moves the bead under the new
    // parent; a was taken without it and stays under left.
    EXPECT_EQ(&Bead::GetInstance(Prefab(prefab), right, true), &b);
    EXPECT_TRUE(a.Object().ActiveSelf());
    EXPECT_EQ(a.GetTransform().Parent(), left);
    EXPECT_EQ(b.GetTransform().Parent(), right);
    // The queue is empty by now, so this makes a new bead, the second child of right beside b.
    Bead::GetInstance(prefab, right);
    EXPECT_EQ(right->ChildCount(), 2);
}

TEST(Pool, ADestroyedCopyEmptiesTheQueueAndStrangersAreDestroyed) {
    TestWorld world;
    const Prefab<Bead> prefab = BeadPrefab();
    Bead& a = Bead::GetInstance(prefab, nullptr);
    Bead& b = Bead::GetInstance(prefab, nullptr);
    a.Recycle();
    b.Recycle();
    Destroy(a.Object());
    world.Step();
    // The destroyed a was at the head of the queue, and the rest of the queue is dropped with it,
    // so neither request gets b.
    EXPECT_NE(&Bead::GetInstance(prefab, nullptr), &b);
    EXPECT_NE(&Bead::GetInstance(prefab, nullptr), &b);

    // Neither bead came from GetInstance, so recycling destroys them instead of queueing them.
    const Ref<Bead> placedByHand = &world.Spawn<Bead>();
    const Ref<Bead> stranger = &world.Spawn<Bead>();
    placedByHand->Recycle();
    Pool<Bead>().Recycle(*stranger);
    EXPECT_FALSE(placedByHand || stranger);
}
