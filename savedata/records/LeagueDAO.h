#pragma once
#include "savedata/records/LeagueMemberDAO.h"
#include "savedata/records/ProtoRecord.h"

// The league, root record of "league.bytes". No participants: no league in progress. Times are local
// clock ticks.
struct LeagueDAO final {
#define FIELDS(F)                              \
    F(1, participants, NVec<LeagueMemberDAO>)  \
    F(2, machesPlayed, I32)                    \
    F(3, nextMatchActiveTime, I64)             \
    F(4, creationTime, I64)                    \
    F(5, leagueLevel, I32)
    PROTO_RECORD(Annotated, LeagueDAO, "LeagueDAO", FIELDS)
#undef FIELDS
};
