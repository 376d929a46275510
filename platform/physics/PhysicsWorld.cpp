/*
 * Keeps Box2D bodies and scene transforms in step. On a fixed step, `Step` pulls what code changed
 * in the transforms and colliders into the bodies, advances the Box2D world, and pushes the bodies
 * that moved back to their transforms. `PhysicsBody` remembers the last values both sides agreed
 * on, which tells a move by code from one by the simulation. `Rebuild` turns outlines into
 * fixtures and ends with `ApplyMass`, since new fixtures change the mass. Angles are in degrees
 * here and in radians inside Box2D.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float Friction = 0.4f;
// Box2D asks for pieces whose points are apart and which have an area; smaller ones are left out.
constexpr float MinPointDistance = b2_linearSlop;
constexpr float MinPieceArea = 1e-4f;

bool Differs(Vector2 a, Vector2 b) { return Vector2::Distance(a, b) > 1e-5f; }

// `DeltaAngle` takes the shorter way round, so 0 and 360 count as the same angle.
bool DiffersInAngle(float a, float b) { return std::abs(Mathf::DeltaAngle(a, b)) > 1e-4f; }

// The enabled colliders' outlines; holes are left to the pointers.
std::vector<Path> OutlinesOn(const SceneObject& object) {
    std::vector<Path> outlines;
    for (Component* component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider2D*>(component);
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        const std::vector<Path> paths = collider->LocalPaths();
        for (const Path& path : paths) {
            // The first point stands for the whole path: if it lies inside another path of the
            // same collider, the path is a hole. Paths of different colliders are not compared, so
            // a small collider within a large one stays solid.
            const bool isHole = !path.empty() && std::ranges::any_of(paths, [&](const Path& other) {
                return &other != &path && Polygon::Contains({other}, path.front());
            });
            if (!isHole) outlines.push_back(path);
        }
    }
    return outlines;
}

bool FitsBox2D(const Path& piece) {
    if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    // Written so that a point that is not a number fails too.
    if (!(Polygon::SignedArea(piece) >= MinPieceArea)) return false;
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t j = i + 1; j < piece.size(); ++j) {
            if (Vector2::Distance(piece[i], piece[j]) < MinPointDistance) return false;
        }
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    FrameLoop::Add(FramePhase::FixedUpdate, [this] { Step(); });
}

void PhysicsWorld::Add(Rigidbody2D& rigidbody) {
    const Transform& transform = rigidbody.GetTransform();
    b2BodyDef definition;
    definition.type = rigidbody.bodyType == RigidbodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.position = {transform.Position().x, transform.Position().y};
    definition.angle = transform.EulerAngles().z * Mathf::Deg2Rad;
    definition.linearVelocity = {rigidbody.velocity.x, rigidbody.velocity.y};
    definition.angularVelocity = rigidbody.angularVelocity * Mathf::Deg2Rad;
    definition.gravityScale = rigidbody.gravityScale;

    rigidbody.body = std::make_unique<PhysicsBody>();
    rigidbody.body->Body = world.CreateBody(&definition);
    // Noted as already agreed, so the `Pull` below finds no move and only has the shapes to build.
    rigidbody.body->Position = transform.Position().XY();
    rigidbody.body->Angle = transform.EulerAngles().z;
    bodies.push_back(&rigidbody);
    Pull(rigidbody);
}

void PhysicsWorld::Remove(Rigidbody2D& rigidbody) {
    if (!rigidbody.body) return;
    // Saved before the body goes, since `Add` gives these speeds to the next one.
    rigidbody.velocity = rigidbody.Velocity();
    rigidbody.angularVelocity = rigidbody.AngularVelocity();
    world.DestroyBody(rigidbody.body->Body);
    rigidbody.body.reset();
    std::erase(bodies, &rigidbody);
}

void PhysicsWorld::Step() {
    if (bodies.empty()) return;
    // Every body is pulled before the world moves, so that contacts are solved with all of them in
    // their current places.
    for (Rigidbody2D* rigidbody : bodies) Pull(*rigidbody);
    world.Step(static_cast<float>(Time::FixedDeltaTime), VelocityIterations, PositionIterations);
    for (Rigidbody2D* rigidbody : bodies) Push(*rigidbody);
}

void PhysicsWorld::Pull(Rigidbody2D& rigidbody) {
    PhysicsBody& body = *rigidbody.body;
    const Transform& transform = rigidbody.GetTransform();
    const Vector2 position = transform.Position().XY();
    const float angle = transform.EulerAngles().z;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) {
        // The flag lives as long as the body, so each body warns at most once.
        if (!body.WarnedOfPlace)
            Log::Warning("The body of '" + rigidbody.Object().Name() +
                         "' keeps its place: its transform is not a number");
        body.WarnedOfPlace = true;
    } else if (Differs(position, body.Position) || DiffersInAngle(angle, body.Angle)) {
        body.Body->SetTransform({position.x, position.y}, angle * Mathf::Deg2Rad);
        // `SetTransform` does not wake a sleeping body, which would then hang in the air where it
        // was put.
        body.Body->SetAwake(true);
        body.Position = position;
        body.Angle = angle;
    }
    const Vector2 scale = transform.LossyScale().XY();
    std::vector<Path> paths = OutlinesOn(rigidbody.Object());
    // Comparing by value means colliders need not report their changes. Without the test, every
    // step would drop the body's contacts and keep it awake.
    if (scale != body.Scale || paths != body.Paths) Rebuild(rigidbody, scale, std::move(paths));
}

void PhysicsWorld::Push(Rigidbody2D& rigidbody) {
    PhysicsBody& body = *rigidbody.body;
    const Vector2 position{body.Body->GetPosition().x, body.Body->GetPosition().y};
    const float angle = body.Body->GetAngle() * Mathf::Rad2Deg;
    if (!Differs(position, body.Position) && !DiffersInAngle(angle, body.Angle)) return;

    Transform& transform = rigidbody.GetTransform();
    // The simulation owns only x, y and the turn about z; the depth and the other two angles stay
    // as they were.
    transform.SetPosition({position.x, position.y, transform.Position().z});
    const Vector3 euler = transform.EulerAngles();
    transform.SetEulerAngles({euler.x, euler.y, angle});
    // What the transform reads back, so that only a later move by code counts as one.
    body.Position = transform.Position().XY();
    body.Angle = transform.EulerAngles().z;
}

void PhysicsWorld::Rebuild(Rigidbody2D& rigidbody, Vector2 scale, std::vector<Path> paths) {
    PhysicsBody& body = *rigidbody.body;
    while (b2Fixture* fixture = body.Body->GetFixtureList()) body.Body->DestroyFixture(fixture);
    body.Scale = scale;
    body.Paths = std::move(paths);

    for (const Path& path : body.Paths) {
        Path scaled;
        // Box2D shapes have no scale of their own, so it goes into the points. A mirroring scale
        // such as (-1, 1) reverses the winding, which `ConvexPieces` puts right.
        for (Vector2 point : path) scaled.push_back(Vector2::Scale(point, scale));
        for (const Path& piece : Polygon::ConvexPieces(scaled, b2_maxPolygonVertices)) {
            if (!FitsBox2D(piece)) continue;
            std::vector<b2Vec2> points;
            for (Vector2 point : piece) points.push_back({point.x, point.y});
            b2PolygonShape shape;
            shape.Set(points.data(), static_cast<int32>(points.size()));
            b2FixtureDef fixture;
            fixture.shape = &shape;
            // The density only decides how the mass is spread over the pieces; `ApplyMass` then
            // scales the total.
            fixture.density = 1;
            fixture.friction = Friction;
            body.Body->CreateFixture(&fixture);
        }
    }
    ApplyMass(rigidbody);
    // A body asleep on what it rested on must notice that its shape has changed.
    body.Body->SetAwake(true);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rigidbody) {
    b2Body& body = *rigidbody.body->Body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    if (data.mass > 0) {
        // Inertia is proportional to mass: a shape of 2 square units weighs 2 at density 1, so a
        // set mass of 6 triples its inertia.
        data.I *= rigidbody.mass / data.mass;
    } else {
        // A shapeless body turns like a unit square.
        data.center.SetZero();
        // A square of side 1 has the inertia m * (1 + 1) / 12, which is m / 6.
        data.I = rigidbody.mass / 6;
    }
    data.mass = rigidbody.mass;
    body.SetMassData(&data);
}
