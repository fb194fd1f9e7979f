/*
 * Builds, applies, blends and takes apart rotations held as quaternions, and blends vectors along
 * an arc. The other constructors lean on AngleAxis and FromToRotation, and EulerAngles undoes
 * Euler, so the y * x * z order must change in both or in neither. Cases where a direction or
 * divisor vanishes are caught by thresholds before the general formula.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    return qy * qx * qz;
}

// A quaternion stores the half angle: 90 degrees about y has half = 45 degrees, giving about (0,
// 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return identity();
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

// Expands q * v * conjugate(q) into two cross products, which is right only for a quaternion of
// unit length.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // With up parallel to forward the cross product gives no right vector, so the shortest turn
    // onto f is used and up has no say.
    if (r.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The branch follows the largest of the four components, which keeps the divisor s well above
    // zero. Looking along (0, 0, -1) with up (0, 1, 0) gives a diagonal of -1, 1, -1 and trace -1;
    // the m11 branch has s = 4 and yields (0, 1, 0, 0), a half turn about y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite directions the cross product and 1 + d both vanish, so a half turn about some
    // perpendicular axis is made; up replaces right when a lies along right.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Normalising (a x b, 1 + d) halves the angle without trigonometry: at 90 degrees both parts
    // have length 1 and become 0.707.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to 1, sin(theta) nears zero as a divisor, so a normalised straight blend stands in.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(d);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float la = a.Magnitude();
    float lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 ua = a / la;
    Vector3 ub = b / lb;
    float cosine = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
    float theta = std::acos(cosine);
    // Length and direction blend separately: (2, 0, 0) to (0, 4, 0) at 0.5 gives length 3 at 45
    // degrees, about (2.12, 2.12, 0).
    float length = la + (lb - la) * t;
    if (theta < 1e-5f) return LerpUnclamped(ua, ub, t).Normalized() * length;
    // The unit vector at right angles to ua in the plane of the two, towards ub.
    Vector3 side = ub - ua * cosine;
    // Opposite vectors define no plane, so a perpendicular is chosen, crossing with the axis that
    // ua is not close to.
    if (side.SqrMagnitude() < 1e-12f) {
        side = Cross(ua, std::fabs(ua.y) < 0.9f ? up() : right());
    }
    side = side.Normalized();
    float angle = theta * t;
    return (ua * std::cos(angle) + side * std::sin(angle)) * length;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q alike, and the cap keeps rounding from handing acos more
    // than 1.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    Quaternion q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // With x near 90 degrees either way, y and z turn about the same axis, so z is set to 0 and y
    // takes both: (90, 50, 20) comes back as (90, 30, 0).
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(Mathf::PI / 2, sinX);
        ey = 2.0f * std::atan2(q.y, q.w);
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    auto wrap = [](float rad) {
        float d = std::fmod(rad * Mathf::Rad2Deg, 360.0f);
        if (d < 0) d += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in
        // [0, 360).
        if (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
