#pragma once
#include "engine/core/Math.h"
#include "foundation/Services.h"

// The two camera projections a point of the 3D scene takes to be placed over the interface. Installed at
// start-up: the loaded scene's cameras, or the point passed through while a camera is missing.
class CameraProjection {
public:
    static constexpr const char* kServiceName = "CameraProjection";

    virtual ~CameraProjection() = default;
    // A world point of the main camera's view in screen pixels.
    virtual engine::Vector3 MainCameraWorldToScreen(engine::Vector3 world) = 0;
    // A screen point in the interface camera's world.
    virtual engine::Vector3 UICameraScreenToWorld(engine::Vector3 screen) = 0;
};
BOCCE_SERVICE(CameraProjection);

// Vector helpers; y is up, the ground is the x-z plane.
class Vector3Ex {
public:
    using Vector3 = engine::Vector3;

    static Vector3 Abs(Vector3 vec);
    // 1 for components >= 0, else -1.
    static Vector3 Sign(Vector3 vec);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 AbsMin(Vector3 a, Vector3 b);
    // t is clamped to [0, 1].
    static Vector3 CatmullRomLerp(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float t);
    // A point of the 3D scene placed over the UI: x and y through the screen (CameraProjection), z kept
    // from the UI node.
    static Vector3 MainCameraWorldToUICameraWorld(Vector3 mainCameraPosition, Vector3 uiTransformPos);
    static Vector3 Mirror(Vector3 vector) { return {-vector.x, vector.y, -vector.z}; }
    static Vector3 OnGround(Vector3 vector, float y) { return {vector.x, y, vector.z}; }
    static float HorizontalDistance(Vector3 a, Vector3 b);
    static Vector3 LerpNotClamped(Vector3 from, Vector3 to, float tNotClamped);
    static Vector3 LeftHandCross(Vector3 a, Vector3 b);
    static Vector3 GetReverseHandedVector(Vector3 vector) { return {vector.x, vector.y, -vector.z}; }
};

// A box of vectors.
class Vector3Range {
public:
    engine::Vector3 min;
    engine::Vector3 max;

    engine::Vector3 Clamp(engine::Vector3 position) const;
    // t in -1..1 moves from center towards min (negative) or max (positive).
    engine::Vector3 LerpZeroCenter(float t, engine::Vector3 center) const;
};
