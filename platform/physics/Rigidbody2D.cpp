/*
 * Settings are kept in fields and, while a body exists, passed straight on to Box2D, so they can
 * be made before the object enters the world. Enabling adds the component to the world and
 * disabling removes it; in between, the velocities are read from the live body.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsWorld.h"

Rigidbody2D::Rigidbody2D() = default;

// The world has let go of the body by now: OnDisable runs before any destruction.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    bodyType = value;
    if (!body) return;
    body->Body->SetType(value == RigidbodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    PhysicsWorld::ApplyMass(*this);
}

// The simulation changes the live value without touching the field, so the field answers only when
// there is no body.
Vector2 Rigidbody2D::Velocity() const {
    if (!body) return velocity;
    const b2Vec2 value = body->Body->GetLinearVelocity();
    return {value.x, value.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocity = value;
    if (body) body->Body->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::AngularVelocity() const {
    return body ? body->Body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity;
}

// Box2D counts in radians: 180 goes in as about 3.14 and reads back as 180.
void Rigidbody2D::SetAngularVelocity(float value) {
    angularVelocity = value;
    if (body) body->Body->SetAngularVelocity(value * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    if (body) body->Body->SetGravityScale(value);
}

void Rigidbody2D::SetMass(float value) {
    // Negated so that NaN is refused along with 0 and -1.
    if (!(value > 0)) {
        Log::Warning(Format("A body's mass must be above 0, not {0}; it stays {1}", value, mass));
        return;
    }
    mass = value;
    if (body) PhysicsWorld::ApplyMass(*this);
}

// Without a body the impulse is dropped, not kept for later.
void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (body && bodyType == RigidbodyType2D::Dynamic)
        body->Body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody2D::OnEnable() { RunState<PhysicsWorld>().Add(*this); }

void Rigidbody2D::OnDisable() {
    if (HasRunState<PhysicsWorld>()) RunState<PhysicsWorld>().Remove(*this);
}
