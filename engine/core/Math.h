/*
 * Gives the engine its plain value types for scalar, vector, matrix, rotation, colour and
 * rectangle arithmetic, most of it inline. The types hold nothing but floats and are passed by
 * value, so an operation gives a new value and the compound operators assign that result back. The
 * clamped interpolations go through Mathf::Clamp01, while the LerpUnclamped versions let t run
 * past the ends. Degenerate input tends to get a defined answer instead of a division by zero:
 * normalizing a tiny vector gives zero, and so does projecting onto one.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The gap between 1 and the next float, about 1.19e-7. It is not the smallest positive float,
    // so values far below it still exist.
    static constexpr float Epsilon = std::numeric_limits<float>::epsilon();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // A NaN fails both comparisons and comes back unchanged, so clamping doesn't filter it out.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends would divide by zero, so they give 0. The ends may run downwards: InverseLerp(20,
    // 10, 15) is -5 / -10 = 0.5.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Testing the remaining distance first makes the last step land exactly on the target: from 2
    // towards 5 by 2 gives 4, then 5. A negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Floor rounds down for negatives too, so they wrap upwards: Repeat(-30, 360) is -30 + 360 =
    // 330. The clamp catches rounding just outside the range; a tiny negative t can therefore give
    // length itself. The length must not be zero.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // The shortest signed turn, in (-180, 180]. From 350 to 10, Repeat gives 20; from 10 to 350 it
    // gives 340, which becomes -20. An exact half turn stays +180.
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value: near 1000 it is about 0.001. The fixed floor
        // of about 9.5e-7 takes over below a magnitude of about 1, where a relative tolerance
        // would shrink to nothing around zero.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static bool IsFinite(float v) { return std::isfinite(v); }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // 3t² - 2t³ has zero slope at both ends, so the motion starts and stops gently. For t =
        // 0.25 it gives 0.1875 - 0.03125 = 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Vectors of length 1e-5 or less give zero, since dividing by so small a length would blow
        // up rounding noise. Callers can't count on a unit result.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares the floats exactly, as the other types here do. Use a distance or
    // Mathf::Approximately for values that went through arithmetic.
    bool operator==(const Vector2&) const = default;
};
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is taken, with z at 0. The way back
    // is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    explicit operator Vector2() const { return {x, y}; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right() x up() is forward(), and swapping them gives back(). Parallel vectors
    // give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Dividing by the squared length means onNormal needn't be a unit vector: (3, 4, 0) onto (0,
    // 2, 0) has dot 8 and sq 4, so the result is (0, 2, 0) * 2 = (0, 4, 0). A normal shorter than
    // about 3.5e-4 gives zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        return sq < Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / sq);
    }
    // What is left after taking out the part along the normal. With a near-zero normal, Project
    // gives zero and v comes back whole.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float d = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // A zero vector has no direction, so its angle to anything reads as 0.
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine of nearly parallel vectors just past 1, where acos would
        // give NaN; hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The test for zero matters when maxDelta is negative: the first test then fails even at
        // the target, and the division below would be by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        // Compares squares to spare a root, and leaves a vector within the limit untouched. (3, 4,
        // 0) limited to 2.5 has 25 > 6.25 and becomes (1.5, 2, 0).
        return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
    }
    // Spherical interpolation of two vectors from the origin: the direction turns at an even rate and the
    // length goes linearly from |a| to |b|; t is clamped to [0, 1]. Opposite directions turn about any axis
    // at right angles to them; a zero vector interpolates linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector3&) const = default;
};
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    bool operator==(const Vector4&) const = default;
};

// A 4x4 matrix of floats, addressed (row, column).
struct Matrix4x4 {
    // The first index is the row. A default matrix is all zeros, not the identity.
    float m[4][4] = {};

    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
        return r;
    }
    // Indices aren't checked here or in the row and column methods; they must be 0 to 3.
    float& operator()(int row, int column) { return m[row][column]; }
    float operator()(int row, int column) const { return m[row][column]; }
    Vector4 GetRow(int row) const { return {m[row][0], m[row][1], m[row][2], m[row][3]}; }
    Vector4 GetColumn(int column) const { return {m[0][column], m[1][column], m[2][column], m[3][column]}; }
    void SetRow(int row, Vector4 v) {
        m[row][0] = v.x;
        m[row][1] = v.y;
        m[row][2] = v.z;
        m[row][3] = v.w;
    }
    bool operator==(const Matrix4x4&) const = default;
};

struct Quaternion {
    // w = 1 makes a default quaternion the identity, which turns nothing.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Negating the vector part gives the inverse for a unit quaternion only, as the length isn't
    // divided out. Normalize first if the value may have drifted.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    // The Hamilton product, which applies o first and then this one, so a child's world rotation
    // is parent * local. Order matters: (1, 0, 0, 0) * (0, 1, 0, 0) is (0, 0, 1, 0), and the
    // reverse has z = -1.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

struct Color {
    // Alpha starts at 1, so a default colour is opaque black; clear() is the transparent one.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: green is a little below full and blue a little above zero, so it doesn't
    // equal {1, 1, 0}.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // From 8-bit channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // 0 maps to 0 and 255 to exactly 1. Channels outside 0 to 255 aren't clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour channels, so halving a colour also makes it half as
    // opaque.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The low edges are inside and the high ones outside, so a point on an edge shared by two
    // rectangles belongs to one of them. With x = 0 and width = 10, 0 is in and 10 is out. A zero
    // or negative size contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
