#pragma once
#include "savedata/records/ProtoRecord.h"

// The career's run through each stage ("pg.bytes"), one entry per stage found by its name.

// Carried by sub-stages for the sibling titles; the career does not read it.
struct PlayerProgressScoreDAO final {
#define FIELDS(F)          \
    F(1, playedGames, I32) \
    F(2, wonGames, I32)    \
    F(3, maxBreak, I32)
    PROTO_RECORD(Annotated, PlayerProgressScoreDAO, "PlayerProgressScoreDAO", FIELDS)
#undef FIELDS
};

// Part of the record set; no field holds it.
struct CareerProgressDAO_SubStage_Score final {
#define FIELDS(F)     \
    F(1, score1, I32) \
    F(2, score2, I32)
    PROTO_RECORD(Annotated, CareerProgressDAO_SubStage_Score, "CareerProgressDAO::SubStage::Score", FIELDS)
#undef FIELDS
};

// One match of a series: the stars of its win in the running series and the best ever.
struct CareerProgressDAO_SubStage final {
    using Score = CareerProgressDAO_SubStage_Score;
#define FIELDS(F)            \
    F(1, playerScore, I32)   \
    F(2, opponentScore, I32) \
    F(3, p1Score, Msg<PlayerProgressScoreDAO>)
    PROTO_RECORD(Annotated, CareerProgressDAO_SubStage, "CareerProgressDAO::SubStage", FIELDS)
#undef FIELDS
};

// wonGames below playedGames is a lost series; lastPlayedTime is in UTC ticks, 0 for never.
struct CareerProgressDAO_Stage final {
    using SubStage = CareerProgressDAO_SubStage;
#define FIELDS(F)                   \
    F(1, subStages, NVec<SubStage>) \
    F(2, name, NStr)                \
    F(3, playedGames, I32)          \
    F(4, wonGames, I32)             \
    F(5, lastPlayedTime, I64)       \
    F(6, maxWonGames, I32)
    PROTO_RECORD(Annotated, CareerProgressDAO_Stage, "CareerProgressDAO::Stage", FIELDS)
#undef FIELDS
};

struct CareerProgressDAO final {
    using Stage = CareerProgressDAO_Stage;
    using SubStage = CareerProgressDAO_SubStage;
#define FIELDS(F) F(1, stageProgress, NVec<Stage>)
    PROTO_RECORD(Annotated, CareerProgressDAO, "CareerProgressDAO", FIELDS)
#undef FIELDS
};
