#pragma once
#include "savedata/records/ProtoRecord.h"

// The two leaf records of the career score record that sibling-title records also nest. They live apart
// from CareerScoreDAO so that those records can hold them without the career record's header.

struct CareerScoreDAO_StageChallenge final {
#define FIELDS(F)               \
    F(1, id, NStr)              \
    F(2, isCompleted, Bool)     \
    F(3, progressInt, I32)
    PROTO_RECORD(Annotated, CareerScoreDAO_StageChallenge, "CareerScoreDAO::StageChallenge", FIELDS)
#undef FIELDS
};

struct CareerScoreDAO_StageStats final {
#define FIELDS(F)                             \
    F(1, timesPlayed, I32)                    \
    F(2, timesPlayedSinceScoreIncrease, I32)  \
    F(3, totalCashSpent, I32)
    PROTO_RECORD(Annotated, CareerScoreDAO_StageStats, "CareerScoreDAO::StageStats", FIELDS)
#undef FIELDS
};
