/*
 * Declares small save records, each from one FIELDS list of number, name and kind that
 * PROTO_RECORD turns into the record. FIELDS is undefined after each use so that the next record
 * can define its own. An element record comes before the record that holds it, since the holder's
 * alias and field list name it. The underscore in a C++ name stands for nesting: the alias in the
 * holder and the quoted name give the nested form, as in MailMessages::Message. A field's number
 * identifies it in saved data, so keep it when renaming or reordering.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// Small save records of other titles: a mail box, A/B test assignments, an event log, match-3 stage
// progress, decorated rooms, recorded cue-sports shots and their ratings. Reached only by type.

struct MailMessages_Message final {
// isRead and timeRead are separate fields and nothing in the record keeps them in step, so code
// that marks a message as read has to set both.
#define FIELDS(F)           \
    F(1, senderName, NStr)  \
    F(2, text, NStr)        \
    F(3, isRead, Bool)      \
    F(4, timeReceived, I64) \
    F(5, timeRead, I64)     \
    F(6, action, NStr)
    PROTO_RECORD(Annotated, MailMessages_Message, "MailMessages::Message", FIELDS)
#undef FIELDS
};

struct MailMessages final {
    using Message = MailMessages_Message;
#define FIELDS(F) F(1, messages, NVec<Message>)
    PROTO_RECORD(Annotated, MailMessages, "MailMessages", FIELDS)
#undef FIELDS
};

struct ABTestData_TestData final {
#define FIELDS(F)  \
    F(1, id, NStr) \
    F(2, variantIndex, I32)
    PROTO_RECORD(Annotated, ABTestData_TestData, "ABTestData::TestData", FIELDS)
#undef FIELDS
};

struct ABTestData final {
    using TestData = ABTestData_TestData;
#define FIELDS(F) F(1, tests, NVec<TestData>)
    PROTO_RECORD(Annotated, ABTestData, "ABTestData", FIELDS)
#undef FIELDS
};

// dataJSON: the event's data as JSON text.
struct EventLog_Event final {
#define FIELDS(F)   \
    F(1, time, I64) \
    F(2, dataJSON, NStr)
    PROTO_RECORD(Annotated, EventLog_Event, "EventLog::Event", FIELDS)
#undef FIELDS
};

struct EventLog final {
    using Event = EventLog_Event;
#define FIELDS(F)             \
    F(1, events, NVec<Event>) \
    F(2, sessionNum, I32)
    PROTO_RECORD(Annotated, EventLog, "EventLog", FIELDS)
#undef FIELDS
};

// The enumerators carry no explicit values, so add new ones at the end: one put in front of
// DiscoBooster would shift it. The enumeration stands before Match3Stages_Stage because
// forbittenBoosters is a list of it.
PROTO_ENUM(BoosterType, "BoosterType", BombBooster, VericalRocketBooster, DiscoBooster)

struct Match3Stages_Stage final {
#define FIELDS(F)                              \
    F(1, stageName, NStr)                      \
    F(2, stageIndex, I32)                      \
    F(3, isPassed, Bool)                       \
    F(4, forbittenBoosters, NVec<BoosterType>) \
    F(5, isIntroMessageShown, Bool)            \
    F(6, timesPlayed, I32)
    PROTO_RECORD(Annotated, Match3Stages_Stage, "Match3Stages::Stage", FIELDS)
#undef FIELDS
};

struct Match3Stages final {
    using Stage = Match3Stages_Stage;
// passedStages is stored beside the list and not counted from it. Setting isPassed on a third
// stage leaves passedStages at 2 until the caller changes it too.
#define FIELDS(F)           \
    F(1, passedStages, I32) \
    F(2, stages, NVec<Stage>)
    PROTO_RECORD(Annotated, Match3Stages, "Match3Stages", FIELDS)
#undef FIELDS
};

struct RoomDecoration_VisualObject final {
// The record holds no list of variations, so selectedVariationIndex has meaning only against data
// kept elsewhere.
#define FIELDS(F)       \
    F(1, name, NStr)    \
    F(2, isOwned, Bool) \
    F(3, selectedVariationIndex, I32)
    PROTO_RECORD(Annotated, RoomDecoration_VisualObject, "RoomDecoration::VisualObject", FIELDS)
#undef FIELDS
};

struct RoomDecoration_VariantGroup final {
#define FIELDS(F)    \
    F(1, name, NStr) \
    F(2, selectedVariationIndex, I32)
    PROTO_RECORD(Annotated, RoomDecoration_VariantGroup, "RoomDecoration::VariantGroup", FIELDS)
#undef FIELDS
};

struct RoomDecoration_Room final {
    using VisualObject = RoomDecoration_VisualObject;
    using VariantGroup = RoomDecoration_VariantGroup;
#define FIELDS(F)                           \
    F(1, name, NStr)                        \
    F(2, isPassed, Bool)                    \
    F(3, visualObjects, NVec<VisualObject>) \
    F(4, variantGroups, NVec<VariantGroup>)
    PROTO_RECORD(Annotated, RoomDecoration_Room, "RoomDecoration::Room", FIELDS)
#undef FIELDS
};

struct RoomDecoration final {
    using Room = RoomDecoration_Room;
    using VisualObject = RoomDecoration_VisualObject;
    using VariantGroup = RoomDecoration_VariantGroup;
// selectedRoomIndex is a plain number that starts at 0, so a save in which no room was chosen
// looks the same as one that chose 0.
#define FIELDS(F)           \
    F(1, rooms, NVec<Room>) \
    F(2, selectedRoomIndex, I32)
    PROTO_RECORD(Annotated, RoomDecoration, "RoomDecoration", FIELDS)
#undef FIELDS
};

// A vector of this family alone, not one of the cue-sports vector records.
struct PlayerSkillDataDB_Vector3 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)
    PROTO_RECORD(Annotated, PlayerSkillDataDB_Vector3, "PlayerSkillDataDB::Vector3", FIELDS)
#undef FIELDS
};

// One recorded shot: the pocket opening, cue and object positions and the pocket's forward direction.
struct PlayerSkillDataDB_Shot final {
    using Vector3 = PlayerSkillDataDB_Vector3;
// The distances are F64 while the vectors hold F32 parts, so passing a distance through a float
// loses digits. pocketFwd has number 7 and stands last, away from the other vectors; a new field
// takes 8.
#define FIELDS(F)                             \
    F(1, pocketOpeningPosition, Msg<Vector3>) \
    F(2, cuePosition, Msg<Vector3>)           \
    F(3, objectPosition, Msg<Vector3>)        \
    F(4, pocketOrthoDistance, F64)            \
    F(5, visualPocketOrthoDistance, F64)      \
    F(6, id, NStr)                            \
    F(7, pocketFwd, Msg<Vector3>)
    PROTO_RECORD(Annotated, PlayerSkillDataDB_Shot, "PlayerSkillDataDB::Shot", FIELDS)
#undef FIELDS
};

struct PlayerSkillDataDB final {
    using Shot = PlayerSkillDataDB_Shot;
    using Vector3 = PlayerSkillDataDB_Vector3;
#define FIELDS(F) F(1, shots, NVec<Shot>)
    PROTO_RECORD(Annotated, PlayerSkillDataDB, "PlayerSkillDataDB", FIELDS)
#undef FIELDS
};

struct UserShotReviews_UserShotReview final {
// Holds the shot itself and not its id, so a review can be read without looking the shot up in
// PlayerSkillDataDB.
#define FIELDS(F)                           \
    F(1, shot, Msg<PlayerSkillDataDB_Shot>) \
    F(2, userRating, I32)
    PROTO_RECORD(Annotated, UserShotReviews_UserShotReview, "UserShotReviews::UserShotReview", FIELDS)
#undef FIELDS
};

struct UserShotReviews final {
    using UserShotReview = UserShotReviews_UserShotReview;
#define FIELDS(F) F(1, shotReviews, NVec<UserShotReview>)
    PROTO_RECORD(Annotated, UserShotReviews, "UserShotReviews", FIELDS)
#undef FIELDS
};
