#pragma once
#include "engine/core/Math.h"

class Matrix4x4Ex {
public:
    static constexpr int dimension = 4;

    static engine::Matrix4x4 GetNewMatrix4x4(engine::Vector4 row0, engine::Vector4 row1, engine::Vector4 row2,
                                             engine::Vector4 row3);
    // The row vector times the matrix.
    static engine::Vector4 MultiplyByVector(engine::Vector4 vector, const engine::Matrix4x4& matrix);
};
