/*
 * Ties together what belongs to a locally stored stage: each list entry holds a challenge, a stage
 * definition and a match recording as whole records, not as names to look up. An entry can
 * therefore be read by itself, but a change to a challenge or definition held elsewhere does not
 * reach it.
 */
#pragma once
#include "models/SnookerChallenge.h"
#include "models/SnookerRecMatch.h"
#include "savedata/records/ProtoRecord.h"

// Cue-sports stage definitions and the list of local stages, each with its challenge, its definition
// and the recording of its highest score. Every record keeps the fields it does not declare.
namespace Snooker {

struct StageDefinition_AIPlayerRef final {
#define FIELDS(F) F(1, name, Str)
    PROTO_RECORD(Schema, StageDefinition_AIPlayerRef, "Snooker::StageDefinition::AIPlayerRef", FIELDS)
#undef FIELDS
};

struct StageDefinition_GameParameters final {
// energyRequired, rewindCost and arenaIndex also exist in Challenge, and a LocalStage holds both
// records. Nothing here makes them agree, so a change to one set may be needed in the other.
#define FIELDS(F)                                    \
    F(1, stageType, I32)                             \
    F(2, energyRequired, I32)                        \
    F(3, rewindCost, I32)                            \
    F(4, playerStarsCount, I32)                      \
    F(5, aiPlayer, Msg<StageDefinition_AIPlayerRef>) \
    F(6, arenaIndex, I32)                            \
    F(7, usePlayerExtendedPos, Bool)                 \
    F(8, isElite, Bool)                              \
    F(9, numShotsBeforeSuperelite, I32)              \
    F(10, isSuperElite, Bool)
    PROTO_RECORD(Schema, StageDefinition_GameParameters, "Snooker::StageDefinition::GameParameters", FIELDS)
#undef FIELDS
};

struct StageDefinition final {
    using GameParameters = StageDefinition_GameParameters;
    using AIPlayerRef = StageDefinition_AIPlayerRef;
#define FIELDS(F)                             \
    F(1, name, Str)                           \
    F(2, gameParameters, Msg<GameParameters>) \
    F(3, creationVersion, I32)
    PROTO_RECORD(Schema, StageDefinition, "Snooker::StageDefinition", FIELDS)
#undef FIELDS
};

struct LocalStages_LocalScore final {
#define FIELDS(F)          \
    F(1, pottedBalls, I32) \
    F(2, points, I32)      \
    F(3, time, F32)
    PROTO_RECORD(Schema, LocalStages_LocalScore, "Snooker::LocalStages::LocalScore", FIELDS)
#undef FIELDS
};

struct LocalStages_LocalStage final {
// maxScore spells out LocalStages_LocalScore because the short alias exists only inside
// LocalStages, declared further down. maxScore and highestScoreRecording are independent fields:
// storing a new recording leaves the old points, time and potted balls in place until they are set
// as well.
#define FIELDS(F)                              \
    F(1, challenge, Msg<Challenge>)            \
    F(2, stage, Msg<StageDefinition>)          \
    F(3, highestScoreRecording, Msg<RecMatch>) \
    F(4, isUploadedToServer, Bool)             \
    F(5, isValidated, Bool)                    \
    F(6, stageId, Str)                         \
    F(7, stageCreationTimeTicks, I64)          \
    F(8, stageName, Str)                       \
    F(9, roomName, Str)                        \
    F(10, maxScore, Msg<LocalStages_LocalScore>)
    PROTO_RECORD(Schema, LocalStages_LocalStage, "Snooker::LocalStages::LocalStage", FIELDS)
#undef FIELDS
};

struct LocalStages final {
    using LocalStage = LocalStages_LocalStage;
    using LocalScore = LocalStages_LocalScore;
#define FIELDS(F) F(1, localStages, Vec<LocalStage>)
    PROTO_RECORD(Schema, LocalStages, "Snooker::LocalStages", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
