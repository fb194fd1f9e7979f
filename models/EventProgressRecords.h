#pragma once
#include "models/MultiplayerStats.h"
#include "savedata/records/CareerStageRecords.h"
#include "savedata/records/ProtoRecord.h"

// A sibling title's progress in timed online events, information and statistics on one player, and the
// state of the rate-the-app prompt. Reached only by type.

struct OnlineEventsData_OnlineEventScore final {
#define FIELDS(F)     \
    F(1, score, F64)  \
    F(2, score2, F64) \
    F(3, stars, I32)
    PROTO_RECORD(Annotated, OnlineEventsData_OnlineEventScore, "OnlineEventsData::OnlineEventScore", FIELDS)
#undef FIELDS
};

struct OnlineEventsData_LikesData final {
#define FIELDS(F)        \
    F(1, playerId, NStr) \
    F(2, replayId, NStr)
    PROTO_RECORD(Annotated, OnlineEventsData_LikesData, "OnlineEventsData::LikesData", FIELDS)
#undef FIELDS
};

// Shaped like CareerScoreDAO::StageStats, so either's bytes decode as the other, but a type of its own.
// No field carries it.
struct OnlineEventsData_StageStats final {
#define FIELDS(F)                            \
    F(1, timesPlayed, I32)                   \
    F(2, timesPlayedSinceScoreIncrease, I32) \
    F(3, totalCashSpent, I32)
    PROTO_RECORD(Annotated, OnlineEventsData_StageStats, "OnlineEventsData::StageStats", FIELDS)
#undef FIELDS
};

// Numbers 8 and 9 are not assigned; stageStats is a plain counter, not the record of that name.
struct OnlineEventsData_OnlineEventData final {
    using OnlineEventScore = OnlineEventsData_OnlineEventScore;
    using LikesData = OnlineEventsData_LikesData;
#define FIELDS(F)                                         \
    F(1, id, NStr)                                        \
    F(2, highestKnownRank, I32)                           \
    F(3, challenges, NVec<CareerScoreDAO_StageChallenge>) \
    F(4, startTimestamp, I64)                             \
    F(5, endTimestamp, I64)                               \
    F(6, highestScore, Msg<OnlineEventScore>)             \
    F(7, highestKnownRankName, NStr)                      \
    F(10, stageStats, I32)                                \
    F(11, likes, NVec<LikesData>)
    PROTO_RECORD(Annotated, OnlineEventsData_OnlineEventData, "OnlineEventsData::OnlineEventData", FIELDS)
#undef FIELDS
};

struct OnlineEventsData final {
    using OnlineEventData = OnlineEventsData_OnlineEventData;
    using OnlineEventScore = OnlineEventsData_OnlineEventScore;
    using LikesData = OnlineEventsData_LikesData;
    using StageStats = OnlineEventsData_StageStats;
#define FIELDS(F) F(1, events, NVec<OnlineEventData>)
    PROTO_RECORD(Annotated, OnlineEventsData, "OnlineEventsData", FIELDS)
#undef FIELDS
};

// Numbers 2 and 3 are not assigned; the version and build number are texts.
struct PlayerInfoStats final {
#define FIELDS(F)                      \
    F(1, playerId, NStr)               \
    F(4, stats, Msg<MultiplayerStats>) \
    F(5, device, NStr)                 \
    F(6, appVersion, NStr)             \
    F(7, appBuildNumber, NStr)
    PROTO_RECORD(Annotated, PlayerInfoStats, "PlayerInfoStats", FIELDS)
#undef FIELDS
};

// isUserEnjoying and userDoesNotLikeApp are separate flags: both may be set.
struct AppRateDAO final {
#define FIELDS(F)                            \
    F(1, timestampWhenAskedForRate, I64)     \
    F(2, playerGamesSinceLastRate, I32)      \
    F(3, timesRateShown, I32)                \
    F(4, isUserEnjoying, Bool)               \
    F(5, userRatedApp, Bool)                 \
    F(6, stagesPassedSinceLastRate, I32)     \
    F(7, multiplayerGamesSinceLastRate, I32) \
    F(8, userDoesNotLikeApp, Bool)
    PROTO_RECORD(Annotated, AppRateDAO, "AppRateDAO", FIELDS)
#undef FIELDS
};
