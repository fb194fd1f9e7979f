/*
 * Declares data in which training stages hold career challenges and hang under a player's training
 * totals, and in which experiment buckets are kept both overall and per experiment. Nothing here
 * computes: counters, indexes and flags are carried for other code to interpret. The NVec lists
 * are null until an element arrives, so a reader has to check them before walking them.
 */
#pragma once
#include "savedata/records/CareerStageRecords.h"
#include "savedata/records/ProtoRecord.h"

// Training, training-progress and experiment records of sibling titles, carried in the player record
// (fields 70, 89 and 115), and two small records reached only by type.

PROTO_ENUM(TrainingType, "TrainingType", Attribute, Skill)

struct Training final {
#define FIELDS(F)                          \
    F(1, trainingType, Enum<TrainingType>) \
    F(2, statIndex, I32)                   \
    F(3, statVal, F32)
    PROTO_RECORD(Annotated, Training, "Training", FIELDS)
#undef FIELDS
};

// One bonus record serves two lists, the one in a task and the one directly in
// PlayerTrainingStats, so a change to its numbers affects both. The field list does not say
// whether the ends of the games-played range are inclusive.
struct PlayerTrainingStats_TrainingStage_TrainingStatBonus final {
#define FIELDS(F)                    \
    F(1, statId, I32)                \
    F(2, additionalStats, F32)       \
    F(3, numGamesPlayed, I32)        \
    F(4, gamesPlayedRangeMin, I32)   \
    F(5, gamesPlayedRangeMax, I32)
    PROTO_RECORD(Annotated, PlayerTrainingStats_TrainingStage_TrainingStatBonus,
                 "PlayerTrainingStats::TrainingStage::TrainingStatBonus", FIELDS)
#undef FIELDS
};

struct PlayerTrainingStats_TrainingStage_TrainingTask final {
    using TrainingStatBonus = PlayerTrainingStats_TrainingStage_TrainingStatBonus;
#define FIELDS(F)                          \
    F(1, taskId, NStr)                     \
    F(2, isComplete, Bool)                 \
    F(3, bonuses, NVec<TrainingStatBonus>) \
    F(4, gamesRemaining, I32)
    PROTO_RECORD(Annotated, PlayerTrainingStats_TrainingStage_TrainingTask,
                 "PlayerTrainingStats::TrainingStage::TrainingTask", FIELDS)
#undef FIELDS
};

// Field number 2 is not used.
struct PlayerTrainingStats_TrainingStage final {
    using TrainingStatBonus = PlayerTrainingStats_TrainingStage_TrainingStatBonus;
    using TrainingTask = PlayerTrainingStats_TrainingStage_TrainingTask;
// Closing the gap by renumbering would make stored challenges, maxStars and isSeen land in the
// wrong members. The challenges use the career record from CareerStageRecords.h, so a change to
// that record changes this one too. The aliases above add names, not fields.
#define FIELDS(F)                                          \
    F(1, trainingId, NStr)                                 \
    F(3, challenges, NVec<CareerScoreDAO_StageChallenge>)  \
    F(4, maxStars, I32)                                    \
    F(5, isSeen, Bool)
    PROTO_RECORD(Annotated, PlayerTrainingStats_TrainingStage, "PlayerTrainingStats::TrainingStage", FIELDS)
#undef FIELDS
};

struct PlayerTrainingStats final {
    using TrainingStage = PlayerTrainingStats_TrainingStage;
// The current training is held twice, as an index (4) and as an id (5), and nothing here keeps
// them in step: code that moves to another training has to set both. The bonus type is reached
// through the alias inside TrainingStage, which therefore has to stay.
#define FIELDS(F)                                                \
    F(1, trainings, NVec<TrainingStage>)                         \
    F(2, bonuses, NVec<TrainingStage::TrainingStatBonus>)        \
    F(3, maxTrainingIndex, I32)                                  \
    F(4, currentTrainingIndex, I32)                              \
    F(5, currentTrainingId, NStr)                                \
    F(6, numGamesPlayedSinceLastGaveTraining, I32)               \
    F(7, openedCurrentChallengeTimes, I32)                       \
    F(8, playedCurrentChallengeTimes, I32)
    PROTO_RECORD(Annotated, PlayerTrainingStats, "PlayerTrainingStats", FIELDS)
#undef FIELDS
};

// The bucket number travels with a separate flag, so a stored bucket 0 can be told from no bucket
// without reserving a number for that case.
struct ExperimentsData_ExperimentData final {
#define FIELDS(F)                        \
    F(1, guid, NStr)                     \
    F(2, isNewUserOnExperiment, Bool)    \
    F(3, isBucketSet, Bool)              \
    F(4, userBucket, I32)
    PROTO_RECORD(Annotated, ExperimentsData_ExperimentData, "ExperimentsData::ExperimentData", FIELDS)
#undef FIELDS
};

struct ExperimentsData final {
    using ExperimentData = ExperimentsData_ExperimentData;
// The same pairing of bucket and flag as in ExperimentData, but for the user as a whole; the two
// levels are separate values and neither is derived from the other here.
#define FIELDS(F)                            \
    F(1, userBucket, I32)                    \
    F(2, experiments, NVec<ExperimentData>)  \
    F(3, isUserBucketSet, Bool)
    PROTO_RECORD(Annotated, ExperimentsData, "ExperimentsData", FIELDS)
#undef FIELDS
};

struct LocalPlayerModel final {
#define FIELDS(F)          \
    F(1, localIc, I32)     \
    F(2, localIc2, I32)
    PROTO_RECORD(Annotated, LocalPlayerModel, "LocalPlayerModel", FIELDS)
#undef FIELDS
};

// No fields: every field read is skipped and nothing is written.
struct AnalyticsDAO final {
// The empty list still has to be defined, because PROTO_RECORD takes FIELDS as an argument.
#define FIELDS(F)
    PROTO_RECORD(Annotated, AnalyticsDAO, "AnalyticsDAO", FIELDS)
#undef FIELDS
};
