/*
 * A triple of floats that also takes 2D points, so that flat positions and sizes can be passed
 * wherever a transform wants three components. The compound operators rest on the binary ones, and
 * the squared length on Dot.
 */
#pragma once

#include "platform/math/Vector2.h"

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Leaving z out gives 0 and not 1, which for a scale means flattening; Matrix::Inverse allows
    // for that.
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // Implicit because the world is flat: a 2D point is a 3D one at z = 0.
    constexpr Vector3(Vector2 xy, float z = 0.0f) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vector3 Uniform(float value) { return {value, value, value}; }
    static constexpr Vector3 One() { return Uniform(1.0f); }

    // Drops z without projecting or dividing by it.
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const;
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    // Zero for a vector too short to have a direction.
    Vector3 Normalized() const;
    static float Distance(Vector3 a, Vector3 b);
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the arguments negates the result: (1, 0, 0) with (0, 1, 0)
    // gives (0, 0, 1), the other way round (0, 0, -1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // The component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    // Exact comparison, in which -0 equals 0. The tests against Vector3{} in Matrix therefore
    // catch only truly zero vectors.
    constexpr bool operator==(const Vector3&) const = default;
};
