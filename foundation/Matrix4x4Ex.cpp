#include "foundation/Matrix4x4Ex.h"

using engine::Matrix4x4;
using engine::Vector4;

Matrix4x4 Matrix4x4Ex::GetNewMatrix4x4(Vector4 row0, Vector4 row1, Vector4 row2, Vector4 row3) {
    Matrix4x4 m;
    m.SetRow(0, row0);
    m.SetRow(1, row1);
    m.SetRow(2, row2);
    m.SetRow(3, row3);
    return m;
}

Vector4 Matrix4x4Ex::MultiplyByVector(Vector4 vector, const Matrix4x4& matrix) {
    return {Vector4::Dot(vector, matrix.GetColumn(0)), Vector4::Dot(vector, matrix.GetColumn(1)),
            Vector4::Dot(vector, matrix.GetColumn(2)), Vector4::Dot(vector, matrix.GetColumn(3))};
}
