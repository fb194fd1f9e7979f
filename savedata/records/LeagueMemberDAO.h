#pragma once
#include "savedata/records/ProtoRecord.h"

// One member of the league or of a tournament. In the league `points` is the points total and `prevRank`
// the place before the latest round; in a tournament they are the seat and the wins before the latest match.
struct LeagueMemberDAO final {
#define FIELDS(F)            \
    F(1, name, NStr)         \
    F(2, isHuman, Bool)      \
    F(3, flag, I32)          \
    F(4, wins, I32)          \
    F(5, points, I32)        \
    F(6, difficulty, I32)    \
    F(7, prevRank, I32)
    PROTO_RECORD(Annotated, LeagueMemberDAO, "LeagueMemberDAO", FIELDS)
#undef FIELDS
};
