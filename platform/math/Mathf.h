#pragma once

// Single-precision helpers.
namespace Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// The smallest positive float.
inline constexpr float Epsilon = 1.401298464e-45f;
// Vectors no longer than this have no direction.
inline constexpr float MinVectorLength = 1e-5f;

// Unlike std::clamp, defined when min is above max: min is tested first.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Both work on floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where value lies between from and to, within [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Wraps value into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in degrees within (-180, 180].
float DeltaAngle(float from, float to);
// Halves go to the even neighbour.
int RoundToInt(float value);
bool Approximately(float a, float b);

}  // namespace Mathf
