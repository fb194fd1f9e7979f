/*
 * Declares four separate trees of records, rooted in SideQuestsDAO, OnlineChallengesDAO,
 * TournamentCareerDAO and GameplayAchievementsDAO. Each type is a numbered field list handed to
 * PROTO_RECORD, with aliases where nested names are wanted. Inner records come before the ones
 * that hold them, since a list can name a type only once it is declared. Both stage records embed
 * the career score's stage statistics, so a change to that type reaches both. Stored data is
 * matched by field number, so a number must keep its meaning once data has been written with it.
 */
#pragma once
#include "models/UserChallengeRecords.h"
#include "savedata/records/CareerStageRecords.h"
#include "savedata/records/ProtoRecord.h"

// A sibling title's side quests, played user challenges, tournament career and gameplay achievements.
// The side quests travel inside the career score file ("cs.bytes"); the others are reached only by type.

// Numbers 2, 7, 8, 9 and 11 are not assigned.
struct SideQuestsDAO_StageData final {
// The list is a macro that takes another macro F, so the same lines can be expanded with different
// meanings of F. To append a field, end the present last line with a backslash, or the list stops
// there.
#define FIELDS(F)                                \
    F(1, stageId, NStr)                          \
    F(3, stars, I32)                             \
    F(4, firstPlayedTimestamp, I64)              \
    F(5, points, I32)                            \
    F(6, secondsPlayed, F32)                     \
    F(10, stats, Msg<CareerScoreDAO_StageStats>) \
    F(12, lastPlayedTimestamp, I64)              \
    F(13, isBoxOpened, Bool)                     \
    F(14, challenges, NVec<CareerScoreDAO_StageChallenge>)
    // FIELDS is passed by name and expanded inside PROTO_RECORD, so the #undef has to come after
    // this line; it frees the name for the next record. Being Annotated, the record drops what
    // arrives under an undeclared number such as 2 or 7.
    PROTO_RECORD(Annotated, SideQuestsDAO_StageData, "SideQuestsDAO::StageData", FIELDS)
#undef FIELDS
};

struct SideQuestsDAO_SideQuestData final {
// A stage carries its own stageId but not its quest's id, so a stage copied out of this list no
// longer tells which quest it belongs to.
#define FIELDS(F)           \
    F(1, sideQuestId, NStr) \
    F(2, stages, NVec<SideQuestsDAO_StageData>)
    PROTO_RECORD(Annotated, SideQuestsDAO_SideQuestData, "SideQuestsDAO::SideQuestData", FIELDS)
#undef FIELDS
};

struct SideQuestsDAO final {
    using SideQuestData = SideQuestsDAO_SideQuestData;
    using StageData = SideQuestsDAO_StageData;
#define FIELDS(F) F(1, sideQuests, NVec<SideQuestData>)
    PROTO_RECORD(Annotated, SideQuestsDAO, "SideQuestsDAO", FIELDS)
#undef FIELDS
};

// Numbers 2 and 9 are not assigned. Fields 13 and 14 are flags here, unlike the side-quest stage's.
struct OnlineChallengesDAO_StageData final {
// bestPosition starts at 0, so isBestPositionSet is what tells a stored position from none. The
// record does not link the two: code that sets one has to set the other.
#define FIELDS(F)                                                       \
    F(1, challengeId, NStr)                                             \
    F(3, stars, I32)                                                    \
    F(4, firstPlayedTimestamp, I64)                                     \
    F(5, points, I32)                                                   \
    F(6, secondsPlayed, F32)                                            \
    F(7, bestPosition, I32)                                             \
    F(8, isBestPositionSet, Bool)                                       \
    F(10, stats, Msg<CareerScoreDAO_StageStats>)                        \
    F(11, serverChallenge, Msg<UserChallengeDetails_UserChallengeBody>) \
    F(12, lastPlayedTimestamp, I64)                                     \
    F(13, isLiked, Bool)                                                \
    F(14, isRated, Bool)                                                \
    F(15, rating, I32)                                                  \
    F(16, isDownloadIncrementSent, Bool)
    // Number 14 has the tag 14 * 8 + 0 = 112 here, as a flag, but 14 * 8 + 2 = 114 in the
    // side-quest stage, as a list of messages. The bytes of one stage record therefore cannot be
    // read as the other.
    PROTO_RECORD(Annotated, OnlineChallengesDAO_StageData, "OnlineChallengesDAO::StageData", FIELDS)
#undef FIELDS
};

struct OnlineChallengesDAO final {
    using StageData = OnlineChallengesDAO_StageData;
#define FIELDS(F) F(1, challenges, NVec<StageData>)
    PROTO_RECORD(Annotated, OnlineChallengesDAO, "OnlineChallengesDAO", FIELDS)
#undef FIELDS
};

struct TournamentCareerDAO_GenericEventStats final {
// The three counters are stored apart and not checked against each other: 5 played with 2 wins and
// 2 losses is accepted.
#define FIELDS(F)           \
    F(1, eventId, I32)      \
    F(2, timesPlayed, I32)  \
    F(3, numberOfWins, I32) \
    F(4, numberOfLosses, I32)
    PROTO_RECORD(Annotated, TournamentCareerDAO_GenericEventStats, "TournamentCareerDAO::GenericEventStats",
                 FIELDS)
#undef FIELDS
};

// Both an entry of the named performances and the event of an active event.
struct TournamentCareerDAO_NamedEventPerformance final {
#define FIELDS(F)           \
    F(1, namedEventId, I32) \
    F(2, score, I32)
    PROTO_RECORD(Annotated, TournamentCareerDAO_NamedEventPerformance,
                 "TournamentCareerDAO::NamedEventPerformance", FIELDS)
#undef FIELDS
};

struct TournamentCareerDAO_ActiveSeasonInterval_ActiveEvent final {
// The event's id and score sit one level down, in eventInfo; the flags and stageIndex describe the
// run through it.
#define FIELDS(F)                                                   \
    F(1, eventInfo, Msg<TournamentCareerDAO_NamedEventPerformance>) \
    F(2, isStarted, Bool)                                           \
    F(3, isFinished, Bool)                                          \
    F(4, stageIndex, I32)
    PROTO_RECORD(Annotated, TournamentCareerDAO_ActiveSeasonInterval_ActiveEvent,
                 "TournamentCareerDAO::ActiveSeasonInterval::ActiveEvent", FIELDS)
#undef FIELDS
};

struct TournamentCareerDAO_ActiveSeasonInterval final {
    using ActiveEvent = TournamentCareerDAO_ActiveSeasonInterval_ActiveEvent;
#define FIELDS(F)               \
    F(1, seasonId, I32)         \
    F(2, seasonIntervalId, I32) \
    F(3, currentEvents, NVec<ActiveEvent>)
    PROTO_RECORD(Annotated, TournamentCareerDAO_ActiveSeasonInterval,
                 "TournamentCareerDAO::ActiveSeasonInterval", FIELDS)
#undef FIELDS
};

struct TournamentCareerDAO final {
    using GenericEventStats = TournamentCareerDAO_GenericEventStats;
    using NamedEventPerformance = TournamentCareerDAO_NamedEventPerformance;
    using ActiveSeasonInterval = TournamentCareerDAO_ActiveSeasonInterval;
// The first two lists hold many events, but activeSeasonInterval is a single message, so one
// interval is held at a time.
#define FIELDS(F)                                                  \
    F(1, genericTournamentStats, NVec<GenericEventStats>)          \
    F(2, namedTournamentPerformances, NVec<NamedEventPerformance>) \
    F(3, activeSeasonInterval, Msg<ActiveSeasonInterval>)
    PROTO_RECORD(Annotated, TournamentCareerDAO, "TournamentCareerDAO", FIELDS)
#undef FIELDS
};

struct GameplayAchievementDAO final {
// name may be null, while an entry of items is a plain std::string and can at most be empty.
#define FIELDS(F)            \
    F(1, scoreAchieved, I32) \
    F(2, stageReported, I32) \
    F(3, name, NStr)         \
    F(4, items, NVec<std::string>)
    PROTO_RECORD(Annotated, GameplayAchievementDAO, "GameplayAchievementDAO", FIELDS)
#undef FIELDS
};

// One letter apart from GameplayAchievementDAO, which is a single entry of this list.
struct GameplayAchievementsDAO final {
#define FIELDS(F) F(1, achievements, NVec<GameplayAchievementDAO>)
    PROTO_RECORD(Annotated, GameplayAchievementsDAO, "GameplayAchievementsDAO", FIELDS)
#undef FIELDS
};
