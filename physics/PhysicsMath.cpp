#include "physics/PhysicsMath.h"

namespace QZPhysics {

Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    t = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    float s = 1 - t;
    // q and -q are the same rotation: blend towards the nearer one.
    float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -t : t;
    Quaternion q{a.x * s + b.x * sign, a.y * s + b.y * sign, a.z * s + b.z * sign, a.w * s + b.w * sign};
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(m > 0)) return Quaternion::identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

}  // namespace QZPhysics
