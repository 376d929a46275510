/*
 * Steps a small physics world and compares bodies with hand-computed motion: free fall, set
 * speeds, impulses, resting on a floor and repeat runs. Most of these tests make one frame last
 * exactly one fixed step of a fiftieth of a second, so stepping 50 frames plays one second. The
 * test of frame lengths instead counts fixed steps from the speed a falling body has gained.
 */
#include <gmock/gmock.h>

#include "platform/physics.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorMatchers.h"

namespace {

constexpr float Gravity = 9.81f;
constexpr double Step = 1.0 / 50.0;

Rigidbody2D& SpawnBox(TestWorld& world, Vector2 at, Vector2 size = {1, 1}) {
    auto& body = world.Spawn<Rigidbody2D>("Box", [&](Rigidbody2D& rigidbody) {
        rigidbody.GetTransform().SetPosition({at.x, at.y, 0});
        rigidbody.Object().AddComponent<BoxCollider2D>().Size = size;
    });
    return body;
}

// The fixed steps taken so far, read from a free fall's speed.
int StepsTaken(const Rigidbody2D& body) { return static_cast<int>(std::lround(-body.Velocity().y / Gravity / Step)); }

}  // namespace

TEST(Rigidbody2D, FallsWhileDynamicAndHoldsStillWhileKinematic) {
    TestWorld world(Step);
    Rigidbody2D& body = SpawnBox(world, {0, 5});
    world.Step(50);
    EXPECT_NEAR(body.Velocity().y, -Gravity, 1e-3);
    // The expected fall is 9.81 / 2500 * 1275, about 5.003, a little more than the 4.905 of
    // continuous motion.
    const float fallen = 5 - body.GetTransform().Position().y;
    // Each step adds its speed before it moves: the sum of 1..50 steps of g / 50.
    EXPECT_NEAR(fallen, Gravity * Step * Step * 50 * 51 / 2, 1e-3);

    body.SetBodyType(RigidbodyType2D::Kinematic);
    // The speed of the fall is cleared so that only gravity could move the body during the next 25
    // steps.
    body.SetVelocity({});
    const Vector3 held = body.GetTransform().Position();
    world.Step(25);
    EXPECT_THAT(body.GetTransform().Position(), IsNearPoint(held));

    body.SetVelocity({2, 0});
    // Angular speed is in degrees per second, so one second turns the body by 90.
    body.SetAngularVelocity(90);
    world.Step(50);
    EXPECT_THAT(body.GetTransform().Position(), IsNearPoint(held + Vector3(2, 0, 0)));
    EXPECT_NEAR(body.GetTransform().EulerAngles().z, 90, 1e-2);

    body.SetVelocity({});
    body.SetAngularVelocity(0);
    body.SetBodyType(RigidbodyType2D::Dynamic);
    world.Step(1);
    EXPECT_NEAR(body.Velocity().y, -Gravity * Step, 1e-4);
}

TEST(Rigidbody2D, AnImpulseChangesOnlyADynamicBodysSpeedByImpulseOverMass) {
    TestWorld world(Step);
    Rigidbody2D& body = SpawnBox(world, {}, {2, 1});
    body.SetGravityScale(0);
    body.SetMass(2);
    // A mass of zero is ignored and the 2 set before it stays.
    body.SetMass(0);
    EXPECT_EQ(body.Mass(), 2);
    world.Step();

    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.AddImpulse({4, 0});
    EXPECT_EQ(body.Velocity(), Vector2());

    body.SetBodyType(RigidbodyType2D::Dynamic);
    body.AddImpulse({4, 0});
    // 4 / 2 gives a speed of 2 as soon as the impulse is added, before any step; one second later
    // the body is 2 units along.
    EXPECT_THAT(body.Velocity(), IsAt(2, 0));
    world.Step(50);
    EXPECT_THAT(body.GetTransform().Position(), IsAt(2, 0));
}

TEST(Rigidbody2D, TakesOneFixedStepPerFiftiethOfASecondWhateverTheFrames) {
    struct Case {
        double delta;
        std::vector<int> stepsPerFrame;
    };
    // Time left over is carried to the next frame. At 60 frames a second, n frames hold floor(n *
    // 50 / 60) steps: 0, 1, 2, 3, 4, 5, 5, 6, so the first and the seventh frame take none.
    const Case cases[] = {
        {1.0 / 60, {0, 1, 1, 1, 1, 1, 0, 1}},
        {1.0 / 50, {1, 1, 1, 1}},
        {1.0 / 30, {1, 2, 2, 1, 2, 2}},
        {0.1, {5, 5}},
    };
    for (const Case& c : cases) {
        TestWorld world(c.delta);
        Rigidbody2D& body = SpawnBox(world, {});
        std::vector<int> steps;
        for (size_t frame = 0, before = 0; frame < c.stepsPerFrame.size(); ++frame) {
            world.Step();
            // StepsTaken gives the total since the start, so the earlier total is taken off to get
            // this frame's share.
            steps.push_back(StepsTaken(body) - static_cast<int>(before));
            before = static_cast<size_t>(StepsTaken(body));
        }
        EXPECT_EQ(steps, c.stepsPerFrame) << "frames of " << c.delta << " s";
    }
}

TEST(Rigidbody2D, FollowsItsTransformAndTheScaleOfItsColliders) {
    TestWorld world(Step);
    Rigidbody2D& body = SpawnBox(world, {});
    body.SetGravityScale(0);
    body.SetVelocity({1, 0});
    world.Step(10);
    EXPECT_THAT(body.GetTransform().Position(), IsAt(0.2f, 0));

    // Moving the transform carries the body along without stopping it: at speed 1 it covers
    // another 0.2 from the new place, and its z is kept.
    body.GetTransform().SetPosition({-3, 4, 2});
    world.Step(10);
    EXPECT_THAT(body.GetTransform().Position(), IsAt(-2.8f, 4, 2));

    // Three times as tall, it comes to rest with its middle 1.5 above the floor.
    auto& floor = SpawnBox(world, {0, -1}, {20, 2});
    floor.SetBodyType(RigidbodyType2D::Kinematic);
    body.SetVelocity({});
    body.SetGravityScale(1);
    body.GetTransform().SetLocalScale({1, 3, 1});
    // Three seconds are ample: the drop from 4 to 1.5 takes about 0.7, and the rest lets the body
    // settle.
    world.Step(150);
    EXPECT_NEAR(body.GetTransform().Position().y, 1.5f, 0.05f);

    // Scaled to nothing, it has no shape to rest on.
    body.GetTransform().SetLocalScale({0, 0, 1});
    world.Step(50);
    EXPECT_LT(body.GetTransform().Position().y, 0);
}

TEST(Rigidbody2D, TheSameStartPlaysTheSameRun) {
    const auto play = [] {
        TestWorld world(1.0 / 60);
        auto& floor = SpawnBox(world, {0, -2}, {40, 1});
        floor.SetBodyType(RigidbodyType2D::Kinematic);
        std::vector<Rigidbody2D*> boxes;
        for (int i = 0; i < 6; ++i) {
            // Offsets, turns and pushes differ from box to box so that they collide unevenly,
            // where a run that depended on anything but its start would soon drift apart.
            Rigidbody2D& box = SpawnBox(world, {0.3f * static_cast<float>(i % 3), 1.2f * static_cast<float>(i)});
            box.GetTransform().SetEulerAngles({0, 0, 10.0f * static_cast<float>(i)});
            box.AddImpulse({0.5f * static_cast<float>(i % 2), 0});
            boxes.push_back(&box);
        }
        world.Step(240);
        std::vector<Vector3> places;
        for (const Rigidbody2D* box : boxes) {
            // Position and angles alternate in the list, which is why the floor check below takes
            // every second entry.
            places.push_back(box->GetTransform().Position());
            places.push_back(box->GetTransform().EulerAngles());
        }
        return places;
    };
    const std::vector<Vector3> first = play();
    EXPECT_EQ(play(), first);
    // The boxes landed on the floor instead of falling through it.
    for (size_t i = 0; i < first.size(); i += 2) EXPECT_GT(first[i].y, -2) << "box " << i / 2;
}

TEST(Rigidbody2D, ATransformThatIsNoNumberLeavesTheBodyWhereItWasWithOneWarning) {
    TestWorld world(Step);
    Rigidbody2D& body = SpawnBox(world, {1, 2});
    body.SetGravityScale(0);
    world.Step();
    body.GetTransform().SetPosition({std::nanf(""), 0, 0});
    body.GetTransform().SetLocalScale({std::nanf(""), 1, 1});
    world.Step(3);
    // Two bad values over three steps still give a single warning.
    EXPECT_EQ(world.Logs().Count("is not a number"), 1);

    body.GetTransform().SetPosition({1, 2, 0});
    body.GetTransform().SetLocalScale({1, 1, 1});
    // Once the transform holds numbers again the body moves as usual, one unit in one second from
    // {1, 2}.
    body.SetVelocity({1, 0});
    world.Step(50);
    EXPECT_THAT(body.GetTransform().Position(), IsAt(2, 2));
}
