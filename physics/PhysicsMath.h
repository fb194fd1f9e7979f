#pragma once
#include <cmath>

// The physics engine's own small math on 32-bit floats. It is kept apart from the engine's math so that
// every result of a step is fixed by these few lines (compiled without contraction into fused
// multiply-adds), whatever the rest of the program is built with.
namespace QZPhysics {

// A vector counts as zero at this length or below.
inline constexpr float kUnitThreshold = 0.00001f;
// 0.00001 squared in 32-bit floats: one step below the float nearest 1e-10.
inline constexpr float kSquaredThreshold = kUnitThreshold * kUnitThreshold;

// A point of the ground plane: x, and z in the second component.
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    bool operator==(const Vector3&) const = default;

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero when the length is at or below kUnitThreshold.
    Vector3 normalized() const {
        float m = magnitude();
        return m > kUnitThreshold ? Vector3{x / m, y / m, z / m} : zero();
    }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A rotation (x, y, z, w).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    bool operator==(const Quaternion&) const = default;

    // Hamilton product, this one on the left.
    Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // The vector rotated by this (unit) rotation: v + 2w (u x v) + 2 u x (u x v), u the vector part.
    Vector3 Rotate(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
};

// Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
Quaternion Nlerp(Quaternion a, Quaternion b, float t);

// A half line for sphere casts.
struct Ray {
    Vector3 origin;
    Vector3 direction;
};

}  // namespace QZPhysics
