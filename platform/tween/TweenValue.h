/*
 * Packs a number, vector or colour into four doubles, so that one timeline can interpolate any of
 * them channel by channel.
 */
#pragma once

#include <array>

#include "platform/math.h"

// Any value a tween can animate: up to four numbers.
struct TweenValue {
    TweenValue() = default;
    TweenValue(double number) : channels{number} {}
    TweenValue(Vector2 vector) : channels{vector.x, vector.y} {}
    TweenValue(Vector3 vector) : channels{vector.x, vector.y, vector.z} {}
    TweenValue(Color color) : channels{color.r, color.g, color.b, color.a} {}

    // Explicit, because going back drops the channels that the type does not have.
    explicit operator float() const { return At(0); }
    explicit operator Vector2() const { return {At(0), At(1)}; }
    explicit operator Vector3() const { return {At(0), At(1), At(2)}; }
    explicit operator Color() const { return {At(0), At(1), At(2), At(3)}; }

    // Channels that a constructor does not fill are 0.
    std::array<double, 4> channels{};

private:
    float At(int channel) const { return static_cast<float>(channels[channel]); }
};
