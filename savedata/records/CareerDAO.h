#pragma once
#include "savedata/records/ProtoRecord.h"

// The older grouped career. No save file holds it; it keeps its place in the record set and in the
// merge rules. A group is known by its id.
struct GameScoreDAO final {
#define FIELDS(F)           \
    F(1, player1Pts, I32)   \
    F(2, player1Games, I32) \
    F(3, player2Pts, I32)   \
    F(4, player2Games, I32)
    PROTO_RECORD(Annotated, GameScoreDAO, "GameScoreDAO", FIELDS)
#undef FIELDS
};

struct CareerGroupStageDAO final {
#define FIELDS(F)          \
    F(1, timesPlayed, I32) \
    F(2, stars, I32)
    PROTO_RECORD(Annotated, CareerGroupStageDAO, "CareerGroupStageDAO", FIELDS)
#undef FIELDS
};

struct CareerGroupDAO final {
#define FIELDS(F)                        \
    F(1, playedGames, I32)               \
    F(2, wonGames, I32)                  \
    F(3, bestWonGames, I32)              \
    F(4, timesWon, I32)                  \
    F(5, startWaitTime, I64)             \
    F(6, waitDuration, I64)              \
    F(7, scores, NVec<GameScoreDAO>)     \
    F(8, bestScores, NVec<GameScoreDAO>) \
    F(9, id, I32)                        \
    F(10, isActive, Bool)                \
    F(11, stages, NVec<CareerGroupStageDAO>)
    PROTO_RECORD(Annotated, CareerGroupDAO, "CareerGroupDAO", FIELDS)
#undef FIELDS
};

struct CareerDAO final {
#define FIELDS(F) F(1, groups, NVec<CareerGroupDAO>)
    PROTO_RECORD(Annotated, CareerDAO, "CareerDAO", FIELDS)
#undef FIELDS
};
