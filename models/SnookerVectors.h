#pragma once
#include "savedata/records/ProtoRecord.h"

// The vector values that the cue-sports records nest (positions, rotations, scales, velocities, spins,
// offsets). They keep the fields they do not declare; the online game state's Snooker::Vector2/3/4
// have the same numbers but are other records that drop them.
namespace Snooker {

struct InternalVector2 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)
    PROTO_RECORD(Schema, InternalVector2, "Snooker::InternalVector2", FIELDS)
#undef FIELDS
};

struct InternalVector3 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)
    PROTO_RECORD(Schema, InternalVector3, "Snooker::InternalVector3", FIELDS)
#undef FIELDS
};

struct InternalVector4 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)  \
    F(4, w, F32)
    PROTO_RECORD(Schema, InternalVector4, "Snooker::InternalVector4", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
