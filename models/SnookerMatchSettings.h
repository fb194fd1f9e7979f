/*
 * Describes the settings of one recorded match as two numbered field lists, each of which
 * PROTO_RECORD turns into a record. RecMatch_MatchConfig nests RecMatch_PoolGameParams as its
 * field 1 and adds an event id, so the parameter record has to be declared first. RecMatch in
 * SnookerRecMatch.h holds the pair through its matchConfig field.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// The settings under which a recorded cue-sports match was played. Both records keep the fields they do
// not declare. The integer codes (stageType, format, rulesName ...) are carried uninterpreted.
namespace Snooker {

// Numbers 1, 2, 5 and 17 belong to no field.
struct RecMatch_PoolGameParams final {
// A stored value is tied to its field by number. As undeclared fields are kept, old data may still
// hold something under a gap number, so a new setting is better numbered from 34 upwards.
#define FIELDS(F)                           \
    F(3, tableConfigIndex, I32)             \
    F(4, stageType, I32)                    \
    F(6, format, I32)                       \
    F(7, matchType, I32)                    \
    F(8, matchRules, I32)                   \
    F(9, rulesName, I32)                    \
    F(10, useStateMatch, Bool)              \
    F(11, numBalls, I32)                    \
    F(12, redsConfiguration, I32)           \
    F(13, numLines, I32)                    \
    F(14, startingPlayer, I32)              \
    F(15, player1Name, Str)                 \
    F(16, player2Name, Str)                 \
    F(18, player1Flag, I32)                 \
    F(19, player2Flag, I32)                 \
    F(20, arenaIndex, I32)                  \
    F(21, isEliteMode, Bool)                \
    F(22, aimingLineType, I32)              \
    F(23, aimingPressure, F32)              \
    F(24, aimLengthMult, F32)               \
    F(25, canUseTopView, Bool)              \
    F(26, topViewDistanceMult, F32)         \
    F(27, canUseShear, Bool)                \
    F(28, dissablePowerLines, Bool)         \
    F(29, controlsIndex, I32)               \
    F(30, ballLineLengthMultInSnooker, F32) \
    F(31, ballScaleOverride, F32)           \
    F(32, useRoomLook, Bool)                \
    F(33, roomLookName, Str)
    // FIELDS is expanded on this line, not where it is defined, so the #undef has to come after
    // it.
    PROTO_RECORD(Schema, RecMatch_PoolGameParams, "Snooker::RecMatch::PoolGameParams", FIELDS)
#undef FIELDS
};

struct RecMatch_MatchConfig final {
#define FIELDS(F)                                  \
    F(1, gameParams, Msg<RecMatch_PoolGameParams>) \
    F(2, eventId, Str)
    PROTO_RECORD(Schema, RecMatch_MatchConfig, "Snooker::RecMatch::MatchConfig", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
