#pragma once
#include "physics/PhysicsMath.h"

namespace QZPhysics::Internal {

// The engine's comparisons, spelled out so that ties and NaNs fall the same way everywhere.
class MathEx {
public:
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Min(float a, float b, float c) { return Min(Min(a, b), c); }
    static float Max(float a, float b, float c) { return Max(Max(a, b), c); }
    static void Swap(float& a, float& b) {
        float t = a;
        a = b;
        b = t;
    }
};

class QZPhysicsVector3Ex {
public:
    // The vector taken into the plane at height y (the engine passes 0: the table).
    static Vector3 OnGround(Vector3 vector, float y = 0) { return {vector.x, y, vector.z}; }
};

}  // namespace QZPhysics::Internal
