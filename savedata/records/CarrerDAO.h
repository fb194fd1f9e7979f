#pragma once
#include "savedata/records/ProtoRecord.h"

// The older stage-list career. No save file holds it; it keeps its place in the record set and in the
// merge rules. A stage is known by its name.
struct CarrerStageDAO final {
#define FIELDS(F)        \
    F(1, name, NStr)     \
    F(2, stars, I32)     \
    F(3, bestScore, I32) \
    F(4, timesPlayed, I32)
    PROTO_RECORD(Annotated, CarrerStageDAO, "CarrerStageDAO", FIELDS)
#undef FIELDS
};

struct CarrerDAO final {
#define FIELDS(F)                      \
    F(1, stages, NVec<CarrerStageDAO>) \
    F(2, flag, I32)                    \
    F(3, name, NStr)
    PROTO_RECORD(Annotated, CarrerDAO, "CarrerDAO", FIELDS)
#undef FIELDS
};
