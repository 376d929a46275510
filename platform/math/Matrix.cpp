/*
 * Builds, combines and inverts affine transforms kept as three axis columns and a translation. TRS
 * scales the columns that Rotation returns, and the product sends the inner transform's columns
 * through the outer one.
 */
#include "platform/math/Matrix.h"

#include <cmath>

#include "platform/math/Mathf.h"

Matrix Matrix::Rotation(Vector3 eulerAngles) {
    const Vector3 angle = eulerAngles * Mathf::Deg2Rad;
    const float sinZ = std::sin(angle.z), cosZ = std::cos(angle.z);
    const Matrix aboutZ{.xAxis = {cosZ, sinZ, 0.0f}, .yAxis = {-sinZ, cosZ, 0.0f}};
    // With no turn about x or y the other two factors would be identities, so the product is
    // skipped.
    if (angle.x == 0.0f && angle.y == 0.0f) return aboutZ;

    const float sinX = std::sin(angle.x), cosX = std::cos(angle.x);
    const float sinY = std::sin(angle.y), cosY = std::cos(angle.y);
    const Matrix aboutX{.yAxis = {0.0f, cosX, sinX}, .zAxis = {0.0f, -sinX, cosX}};
    const Matrix aboutY{.xAxis = {cosY, 0.0f, -sinY}, .zAxis = {sinY, 0.0f, cosY}};
    return aboutY * aboutX * aboutZ;
}

Matrix Matrix::TRS(Vector3 position, Vector3 eulerAngles, Vector3 scale) {
    const Matrix rotation = eulerAngles == Vector3{} ? Matrix{} : Rotation(eulerAngles);
    return {rotation.xAxis * scale.x, rotation.yAxis * scale.y, rotation.zAxis * scale.z, position};
}

Matrix Matrix::Inverse() const {
    // A scale with z = 0 leaves no z axis; the unit one in its place turns the determinant into
    // the area spanned in the plane.
    const Vector3 depth = zAxis == Vector3{} ? Vector3{0.0f, 0.0f, 1.0f} : zAxis;
    const Vector3 row0 = Vector3::Cross(yAxis, depth);
    const Vector3 row1 = Vector3::Cross(depth, xAxis);
    const Vector3 row2 = Vector3::Cross(xAxis, yAxis);
    const float determinant = Vector3::Dot(xAxis, row0);
    // Zero, subnormal, infinite and NaN determinants all give a factor of 0 instead of a division.
    const float factor = std::isnormal(determinant) ? 1.0f / determinant : 0.0f;

    Matrix inverse{Vector3{row0.x, row1.x, row2.x} * factor, Vector3{row0.y, row1.y, row2.y} * factor,
                   Vector3{row0.z, row1.z, row2.z} * factor};
    // This needs the inverse's axes in place. Scaling by 2 and moving by 6 is undone by scaling by
    // 0.5 and moving by -3.
    inverse.translation = -inverse.MultiplyVector(translation);
    return inverse;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    return {MultiplyVector(inner.xAxis), MultiplyVector(inner.yAxis), MultiplyVector(inner.zAxis),
            MultiplyPoint(inner.translation)};
}
