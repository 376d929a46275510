#pragma once

#include "platform/math/Vector3.h"

// An affine transform: the images of the three axes, and a translation. The identity by default.
struct Matrix {
    Vector3 xAxis{1.0f, 0.0f, 0.0f};
    Vector3 yAxis{0.0f, 1.0f, 0.0f};
    Vector3 zAxis{0.0f, 0.0f, 1.0f};
    Vector3 translation;

    // Euler angles in degrees, applied about z, then x, then y; positive z turns counter-clockwise.
    static Matrix Rotation(Vector3 eulerAngles);
    // Scales, then rotates, then translates.
    static Matrix TRS(Vector3 position, Vector3 eulerAngles, Vector3 scale);

    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {xAxis.x * v.x + yAxis.x * v.y + zAxis.x * v.z, xAxis.y * v.x + yAxis.y * v.y + zAxis.y * v.z,
                xAxis.z * v.x + yAxis.z * v.y + zAxis.z * v.z};
    }
    constexpr Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + translation; }
    // A transform flattened onto the x-y plane is inverted within it; any other collapsed one maps all to zero.
    Matrix Inverse() const;
    // Applies inner first.
    Matrix operator*(const Matrix& inner) const;
};
