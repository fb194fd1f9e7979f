/*
 * Describes one stored tree of career records, declared from the leaves up because each list or
 * nested message names a type that must already exist. Each struct writes its fields once as a
 * FIELDS list of number, name and kind, and PROTO_RECORD builds the record from that list.
 * CareerScoreDAO at the end is the root that ties the branches together: stage scores, sections,
 * named score sets, variant stages and side quests.
 */
#pragma once
#include "models/CareerSideProgressRecords.h"
#include "savedata/records/CareerStageRecords.h"
#include "savedata/records/ProtoRecord.h"

// The career's stars per stage and how far it has come ("cs.bytes"). The record is shared with sibling
// titles: the game reads only the stage names and stars and maxStageReached, and carries the rest as read.

struct CareerScoreDAO_StageScore final {
    using StageChallenge = CareerScoreDAO_StageChallenge;
    using StageStats = CareerScoreDAO_StageStats;
// The numbers identify the fields in the stored bytes, so a number already in saved files must
// keep its field and kind. Each line but the last needs its trailing backslash, and a // comment
// inside the list would swallow the lines after it.
#define FIELDS(F)                          \
    F(1, name, NStr)                       \
    F(2, score, F32)                       \
    F(3, stars, I32)                       \
    F(4, timestamp, I64)                   \
    F(5, points, I32)                      \
    F(6, secondsPlayed, F32)               \
    F(7, bestPosition, I32)                \
    F(8, isBestPositionSet, Bool)          \
    F(9, challenges, NVec<StageChallenge>) \
    F(10, stats, Msg<StageStats>)          \
    F(11, stars2, I32)                     \
    F(12, boxesWon, I32)
    // The quoted name spells the nesting with "::", while the C++ type is a flat one with
    // underscores. FIELDS is undefined right afterwards so that the next record can define its own
    // list.
    PROTO_RECORD(Annotated, CareerScoreDAO_StageScore, "CareerScoreDAO::StageScore", FIELDS)
#undef FIELDS
};

struct CareerScoreDAO_StageData final {
#define FIELDS(F)        \
    F(1, idString, NStr) \
    F(2, idInt, I32)     \
    F(3, isPassed, Bool)
    PROTO_RECORD(Annotated, CareerScoreDAO_StageData, "CareerScoreDAO::StageData", FIELDS)
#undef FIELDS
};

// Middle level of the sections branch: a section holds rooms and a room holds stages. Each level
// carries both a text and an integer id.
struct CareerScoreDAO_SectionRoomData final {
#define FIELDS(F)        \
    F(1, idString, NStr) \
    F(2, idInt, I32)     \
    F(3, stageData, NVec<CareerScoreDAO_StageData>)
    PROTO_RECORD(Annotated, CareerScoreDAO_SectionRoomData, "CareerScoreDAO::SectionRoomData", FIELDS)
#undef FIELDS
};

struct CareerScoreDAO_SectionData final {
#define FIELDS(F)        \
    F(1, idString, NStr) \
    F(2, idInt, I32)     \
    F(3, sectionRooms, NVec<CareerScoreDAO_SectionRoomData>)
    PROTO_RECORD(Annotated, CareerScoreDAO_SectionData, "CareerScoreDAO::SectionData", FIELDS)
#undef FIELDS
};

// Holds a list of the same StageScore record as the root's stageScores, here grouped under a name,
// so a change to StageScore affects both places.
struct CareerScoreDAO_ProgressForName final {
#define FIELDS(F)    \
    F(1, name, NStr) \
    F(2, stageScores, NVec<CareerScoreDAO_StageScore>)
    PROTO_RECORD(Annotated, CareerScoreDAO_ProgressForName, "CareerScoreDAO::ProgressForName", FIELDS)
#undef FIELDS
};

struct CareerScoreDAO_VariantStages_StageOption final {
#define FIELDS(F)            \
    F(1, chosenVariant, I32) \
    F(2, index, I32)         \
    F(3, isVariantChosen, Bool)
    PROTO_RECORD(Annotated, CareerScoreDAO_VariantStages_StageOption,
                 "CareerScoreDAO::VariantStages::StageOption", FIELDS)
#undef FIELDS
};

// Repeats the first three fields of StageOption and adds the list of options. The two are separate
// types, so a field added to one does not appear in the other.
struct CareerScoreDAO_VariantStages_Stage final {
    using StageOption = CareerScoreDAO_VariantStages_StageOption;
#define FIELDS(F)               \
    F(1, chosenVariant, I32)    \
    F(2, index, I32)            \
    F(3, isVariantChosen, Bool) \
    F(4, options, NVec<StageOption>)
    PROTO_RECORD(Annotated, CareerScoreDAO_VariantStages_Stage, "CareerScoreDAO::VariantStages::Stage",
                 FIELDS)
#undef FIELDS
};

struct CareerScoreDAO_VariantStages final {
    using Stage = CareerScoreDAO_VariantStages_Stage;
    using StageOption = CareerScoreDAO_VariantStages_StageOption;
// This maxStageReached belongs to the variant stages and is distinct from the root's field of the
// same name.
#define FIELDS(F)              \
    F(1, maxStageReached, I32) \
    F(2, stages, NVec<Stage>)
    PROTO_RECORD(Annotated, CareerScoreDAO_VariantStages, "CareerScoreDAO::VariantStages", FIELDS)
#undef FIELDS
};

// The aliases add no data; they let callers write CareerScoreDAO::StageScore for the flat type.
struct CareerScoreDAO final {
    using StageScore = CareerScoreDAO_StageScore;
    using StageChallenge = CareerScoreDAO_StageChallenge;
    using StageStats = CareerScoreDAO_StageStats;
    using SectionData = CareerScoreDAO_SectionData;
    using SectionRoomData = CareerScoreDAO_SectionRoomData;
    using StageData = CareerScoreDAO_StageData;
    using ProgressForName = CareerScoreDAO_ProgressForName;
    using VariantStages = CareerScoreDAO_VariantStages;
#define FIELDS(F)                                   \
    F(1, stageScores, NVec<StageScore>)             \
    F(2, maxStageReached, I32)                      \
    F(3, sections, NVec<SectionData>)               \
    F(4, stageScoresForName, NVec<ProgressForName>) \
    F(5, variantStages, Msg<VariantStages>)         \
    F(6, sideQuestsDAO, Msg<SideQuestsDAO>)
    PROTO_RECORD(Annotated, CareerScoreDAO, "CareerScoreDAO", FIELDS)
#undef FIELDS
};
