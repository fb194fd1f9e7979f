/*
 * Works out vector operations component by component, leaving the scalar minimum and spline
 * formulas to MathEx and camera projection to the CameraProjection service. The vector helpers
 * keep no state of their own. Vector3Range applies the same per-axis approach to a box, whose min
 * must not exceed max on an axis for Clamp to make sense.
 */
#include "foundation/Vector3Ex.h"

#include <cmath>

#include "foundation/MathEx.h"

using engine::Mathf;
using engine::Vector3;

Vector3 Vector3Ex::Abs(Vector3 vec) {
    return {std::fabs(vec.x), std::fabs(vec.y), std::fabs(vec.z)};
}

Vector3 Vector3Ex::Sign(Vector3 vec) {
    return {vec.x >= 0 ? 1.0f : -1.0f, vec.y >= 0 ? 1.0f : -1.0f, vec.z >= 0 ? 1.0f : -1.0f};
}

Vector3 Vector3Ex::Min(Vector3 a, Vector3 b) {
    return {MathEx::Min(a.x, b.x), MathEx::Min(a.y, b.y), MathEx::Min(a.z, b.z)};
}

Vector3 Vector3Ex::AbsMin(Vector3 a, Vector3 b) {
    return {MathEx::AbsMin(a.x, b.x), MathEx::AbsMin(a.y, b.y), MathEx::AbsMin(a.z, b.z)};
}

Vector3 Vector3Ex::CatmullRomLerp(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float t) {
    t = Mathf::Clamp01(t);
    return {MathEx::CatmullRomLerp(p1.x, p2.x, p3.x, p4.x, t),
            MathEx::CatmullRomLerp(p1.y, p2.y, p3.y, p4.y, t),
            MathEx::CatmullRomLerp(p1.z, p2.z, p3.z, p4.z, t)};
}

Vector3 Vector3Ex::MainCameraWorldToUICameraWorld(Vector3 mainCameraPosition, Vector3 uiTransformPos) {
    CameraProjection& cameras = Service<CameraProjection>::Get();
    Vector3 screen = cameras.MainCameraWorldToScreen(mainCameraPosition);
    Vector3 ui = cameras.UICameraScreenToWorld(screen);
    return {ui.x, ui.y, uiTransformPos.z};
}

// Height is ignored: from (0, 5, 0) to (3, 0, 4) the result is 5.
float Vector3Ex::HorizontalDistance(Vector3 a, Vector3 b) {
    float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

Vector3 Vector3Ex::LerpNotClamped(Vector3 from, Vector3 to, float tNotClamped) {
    return from + (to - from) * tNotClamped;
}

Vector3 Vector3Ex::LeftHandCross(Vector3 a, Vector3 b) {
    // The ordinary cross product with z negated: x axis by y axis gives (0, 0, -1).
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, -(a.x * b.y - a.y * b.x)};
}

Vector3 Vector3Range::Clamp(Vector3 position) const {
    return {Mathf::Clamp(position.x, min.x, max.x), Mathf::Clamp(position.y, min.y, max.y),
            Mathf::Clamp(position.z, min.z, max.z)};
}

Vector3 Vector3Range::LerpZeroCenter(float t, Vector3 center) const {
    // The two sides may differ in length. With x from -2 to 4 and center 0, t = -0.5 gives -1 and
    // t = 0.5 gives 2.
    Vector3 target = t < 0 ? min : max;
    float u = std::fmin(std::fabs(t), 1.0f);
    return center + (target - center) * u;
}
