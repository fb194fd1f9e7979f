#pragma once
#include "engine/core/Math.h"

class QuaternionHelpers {
public:
    // Between right- and left-handed coordinates (z flipped).
    static engine::Quaternion ConvertOrientationBetweenHandedSystems(engine::Quaternion q) {
        return {q.x, q.y, -q.z, -q.w};
    }
    // No screen orientation needs a correction on the supported devices.
    static engine::Quaternion GetRotFix(int /*orientation*/) { return engine::Quaternion::identity(); }
};
