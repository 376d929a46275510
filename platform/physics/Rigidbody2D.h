#pragma once

#include <memory>

#include "platform/engine.h"

enum class RigidbodyType2D {
    Dynamic,    // falls, is pushed and collides
    Kinematic,  // moves only by its velocities or by its transform
};

struct PhysicsBody;

// Puts its object in the 2D physics world while enabled and active. The world steps every 1/50 scaled second, before
// Update, and writes the bodies' places back to their transforms; a transform moved by code moves its body along.
// Its shape is the enabled colliders on its object, as they are scaled; its mass is its own, whatever the shape.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D value);
    // In world units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    // In degrees per second, anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    float Mass() const { return mass; }
    // Above 0.
    void SetMass(float value);
    // Changes the velocity at once by impulse / mass, at the centre of mass; nothing on a kinematic body.
    void AddImpulse(Vector2 impulse);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    // Kept while the body is out of the world.
    Vector2 velocity;
    float angularVelocity = 0;
    std::unique_ptr<PhysicsBody> body;
};
