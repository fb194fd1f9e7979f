#pragma once
#include "savedata/records/ProtoRecord.h"

// The medals of one tournament type.
struct ScoreDAO final {
#define FIELDS(F)                \
    F(1, tournamentType, I32)    \
    F(2, gold, I32)              \
    F(3, silver, I32)            \
    F(4, bronze, I32)
    PROTO_RECORD(Annotated, ScoreDAO, "ScoreDAO", FIELDS)
#undef FIELDS
};

// All medals, root record of "tournamentScores.bytes": one entry per tournament type, found by type.
struct TournamentScoreDAO final {
#define FIELDS(F) F(1, participants, NVec<ScoreDAO>)
    PROTO_RECORD(Annotated, TournamentScoreDAO, "TournamentScoreDAO", FIELDS)
#undef FIELDS
};
