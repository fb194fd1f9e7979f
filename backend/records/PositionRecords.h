#pragma once
#include "savedata/records/ProtoRecord.h"

// The server-driven app settings: named positions, each with its entries (variants) grouped by type.
// Response records: fields they do not declare are kept and written back.

struct Position_PositionDataValue final {
#define FIELDS(F)   \
    F(1, name, Str) \
    F(2, value, Str)
    PROTO_RECORD(Schema, Position_PositionDataValue, "Position::PositionDataValue", FIELDS)
#undef FIELDS
};

// One entry; platform "" means every platform.
struct Position_positionData final {
#define FIELDS(F)                                \
    F(1, name, Str)                              \
    F(2, value, Msg<Position_PositionDataValue>) \
    F(3, type, Str)                              \
    F(4, index, Str)                             \
    F(5, group, Str)                             \
    F(6, platform, Str)
    PROTO_RECORD(Schema, Position_positionData, "Position::positionData", FIELDS)
#undef FIELDS
};

struct Position final {
    using positionData = Position_positionData;
    using PositionDataValue = Position_PositionDataValue;
#define FIELDS(F)                 \
    F(1, position_id, Str)        \
    F(2, data, Vec<positionData>) \
    F(3, app, Str)                \
    F(4, name, Str)
    PROTO_RECORD(Schema, Position, "Position", FIELDS)
#undef FIELDS
};

// pid: the player id as decimal text.
struct Positions final {
#define FIELDS(F)                  \
    F(1, serverTimeTimestamp, I64) \
    F(2, position, Vec<Position>)  \
    F(3, pid, Str)
    PROTO_RECORD(Schema, Positions, "Positions", FIELDS)
#undef FIELDS
};
