#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/Polygon.h"

class Rigidbody2D;

// A body's place in the Box2D world, and what the world last took from its transform and colliders.
struct PhysicsBody {
    b2Body* Body = nullptr;
    Vector2 Position;
    float Angle = 0;  // degrees
    Vector2 Scale;
    std::vector<Path> Paths;
    bool WarnedOfPlace = false;
};

// The run's 2D physics world: fixed steps in frame step 5. Private to the engine layer.
class PhysicsWorld {
public:
    static constexpr Vector2 Gravity{0, -9.81f};

    PhysicsWorld();

    // Box2D weighs a body by its shape; ours weigh what they are told.
    static void ApplyMass(Rigidbody2D& rigidbody);

    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);

private:
    void Step();
    // Follows what code did to the transform and the colliders since the last step.
    void Pull(Rigidbody2D& rigidbody);
    // Writes a body that the step moved to its transform.
    void Push(Rigidbody2D& rigidbody);
    void Rebuild(Rigidbody2D& rigidbody, Vector2 scale, std::vector<Path> paths);

    b2World world{{Gravity.x, Gravity.y}};
    // In the order they joined, so that a run with the same input steps them alike.
    std::vector<Rigidbody2D*> bodies;
};
