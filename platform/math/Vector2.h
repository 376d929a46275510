/*
 * A pair of floats with component-wise arithmetic, used for points, sizes and directions alike.
 * The compound operators assign the result of the binary ones, so a change to those carries over.
 */
#pragma once

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    static constexpr Vector2 Uniform(float value) { return {value, value}; }

    float Magnitude() const;
    // Enough for comparing two lengths, and it spares the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Zero for a vector too short to have a direction.
    Vector2 Normalized() const;
    static float Distance(Vector2 a, Vector2 b);
    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise of a.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    // The component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked: by zero, the components become infinite or NaN.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, without tolerance, so results of rounding may differ; a NaN component
    // makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;
};
