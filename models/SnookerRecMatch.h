/*
 * Stores a match as a tree: RecMatch holds breaks, a break holds turns, and a turn holds its
 * starting ball positions, the cue hit and the recorded actions. The settings come from
 * SnookerMatchSettings.h and the action records from SnookerRecordedActions.h, while the records
 * declared here supply the levels between. They run from leaf to root because each one names those
 * before it. A turn stores the table only at its start and has no field for the table at its end.
 */
#pragma once
#include "backend/records/LeaderboardRecords.h"
#include "models/SnookerMatchSettings.h"
#include "models/SnookerRecordedActions.h"
#include "models/SnookerVectors.h"
#include "savedata/records/ProtoRecord.h"

// The recording of one cue-sports match: settings, table set-up, players, and per break the turns with
// the balls at their start, the cue hit and the player's timed actions. Every record keeps the fields it
// does not declare. The integer codes are carried uninterpreted.
namespace Snooker {

// A pose, and a motion: only the recording's records use them.
struct QZPhyTransform final {
// Position has three components and rotation four, so the two need different vector types.
#define FIELDS(F)                        \
    F(1, position, Msg<InternalVector3>) \
    F(2, rotation, Msg<InternalVector4>)
    PROTO_RECORD(Schema, QZPhyTransform, "Snooker::QZPhyTransform", FIELDS)
#undef FIELDS
};

// Both velocities have three components, so the angular one does not share the four-component form
// of a rotation.
struct QZPhyMotionParams final {
#define FIELDS(F)                        \
    F(1, velocity, Msg<InternalVector3>) \
    F(2, angularVelocity, Msg<InternalVector3>)
    PROTO_RECORD(Schema, QZPhyMotionParams, "Snooker::QZPhyMotionParams", FIELDS)
#undef FIELDS
};

// A ball's type next to its index. BallState carries an index but no type, so the types of the
// balls on the table are listed here and not repeated in every snapshot.
struct RecMatch_RecBall final {
#define FIELDS(F)       \
    F(1, ballType, I32) \
    F(2, index, I32)
    PROTO_RECORD(Schema, RecMatch_RecBall, "Snooker::RecMatch::RecBall", FIELDS)
#undef FIELDS
};

// usedTableConfigIndex is stored apart from the tableConfigIndex in RecMatch_PoolGameParams, and
// nothing here keeps the two equal.
struct RecMatch_TableConfig final {
#define FIELDS(F)                   \
    F(1, usedTableConfigIndex, I32) \
    F(2, ballsOnTable, Vec<RecMatch_RecBall>)
    PROTO_RECORD(Schema, RecMatch_TableConfig, "Snooker::RecMatch::TableConfig", FIELDS)
#undef FIELDS
};

// Players form a list here, whereas the game parameters have fixed fields for the names and flags
// of players 1 and 2. A change to a player's name may concern both places.
struct RecMatch_RecPlayerConfig final {
#define FIELDS(F)           \
    F(1, name, Str)         \
    F(2, flag, I32)         \
    F(3, avatarUrl, Str)    \
    F(4, avatarSprite, Str) \
    F(5, usedCueIndex, I32)
    PROTO_RECORD(Schema, RecMatch_RecPlayerConfig, "Snooker::RecMatch::RecPlayerConfig", FIELDS)
#undef FIELDS
};

// Being listed and being in play are different things: an entry can be present with isInGame
// false, so check the flag before counting a ball as on the table.
struct RecMatch_BallState final {
#define FIELDS(F)        \
    F(1, isInGame, Bool) \
    F(2, ballIndex, I32) \
    F(3, transform, Msg<QZPhyTransform>)
    PROTO_RECORD(Schema, RecMatch_BallState, "Snooker::RecMatch::BallState", FIELDS)
#undef FIELDS
};

// Each entry brings its own ballIndex, so the position in this list need not match the ball's
// index.
struct RecMatch_TableState final {
#define FIELDS(F) F(1, ballStates, Vec<RecMatch_BallState>)
    PROTO_RECORD(Schema, RecMatch_TableState, "Snooker::RecMatch::TableState", FIELDS)
#undef FIELDS
};

// cuePosition is a full transform, rotation included, and not just a point. There are two separate
// time steps, symDeltaTime and integrateDeltaTime, next to the useIntegrateSym flag, and the
// record does not tie either step to the flag.
struct RecMatch_HitBallParams final {
#define FIELDS(F)                           \
    F(1, hitBallTime, F32)                  \
    F(2, cuePosition, Msg<QZPhyTransform>)  \
    F(3, cueMotion, Msg<QZPhyMotionParams>) \
    F(4, useIntegrateSym, Bool)             \
    F(5, symDeltaTime, F32)                 \
    F(6, integrateDeltaTime, F32)           \
    F(7, angle, F32)                        \
    F(8, normPower, F32)                    \
    F(9, spin, Msg<InternalVector3>)        \
    F(10, verticalAngle, F32)
    PROTO_RECORD(Schema, RecMatch_HitBallParams, "Snooker::RecMatch::HitBallParams", FIELDS)
#undef FIELDS
};

// Start and end times are stored but not the length: a turn from 12.5 to 40.0 lasted 27.5. The end
// comes as field 7, well after the start. shotDifficulty is text although the neighbouring ball
// and pocket types are integer codes. playerId is kept per turn in addition to the activePlayer of
// the enclosing break.
struct RecMatch_RecPlayerTurn final {
#define FIELDS(F)                                    \
    F(1, startTurnTime, F32)                         \
    F(2, startState, Msg<RecMatch_TableState>)       \
    F(3, endTurnReason, I32)                         \
    F(4, maxTimeAllowedForTurn, F32)                 \
    F(5, hitBallParams, Msg<RecMatch_HitBallParams>) \
    F(6, playerActions, Msg<RecMatch_PlayerActions>) \
    F(7, endTurnTime, F32)                           \
    F(8, isReplay, Bool)                             \
    F(9, shotDifficulty, Str)                        \
    F(10, ballType, I32)                             \
    F(11, pocketType, I32)                           \
    F(12, ballCount, I32)                            \
    F(13, timeToPot, F32)                            \
    F(14, potBallTypes, Vec<int32_t>)                \
    F(15, playerId, I32)
    PROTO_RECORD(Schema, RecMatch_RecPlayerTurn, "Snooker::RecMatch::RecPlayerTurn", FIELDS)
#undef FIELDS
};

// Groups the turns played under one activePlayer. The break has no times of its own, so its span
// has to be taken from its turns.
struct RecMatch_RecPlayerBreak final {
#define FIELDS(F)           \
    F(1, activePlayer, I32) \
    F(2, playerTurns, Vec<RecMatch_RecPlayerTurn>)
    PROTO_RECORD(Schema, RecMatch_RecPlayerBreak, "Snooker::RecMatch::RecPlayerBreak", FIELDS)
#undef FIELDS
};

// The root of the recording. The aliases also cover records from the two other match headers, so
// callers can reach the settings and every action kind through RecMatch.
struct RecMatch final {
    using MatchConfig = RecMatch_MatchConfig;
    using PoolGameParams = RecMatch_PoolGameParams;
    using TableConfig = RecMatch_TableConfig;
    using RecBall = RecMatch_RecBall;
    using RecPlayerConfig = RecMatch_RecPlayerConfig;
    using RecPlayerBreak = RecMatch_RecPlayerBreak;
    using RecPlayerTurn = RecMatch_RecPlayerTurn;
    using TableState = RecMatch_TableState;
    using BallState = RecMatch_BallState;
    using HitBallParams = RecMatch_HitBallParams;
    using PlayerActions = RecMatch_PlayerActions;
    using ChangeAimAction = RecMatch_ChangeAimAction;
    using ChangeSpinAction = RecMatch_ChangeSpinAction;
    using ChangePowerAction = RecMatch_ChangePowerAction;
    using ManipulateCameraAction = RecMatch_ManipulateCameraAction;
    using WalkAroundTableAction = RecMatch_WalkAroundTableAction;
    using ChangeCueAimAction = RecMatch_ChangeCueAimAction;
    using ChangeCueHitAction = RecMatch_ChangeCueHitAction;
    using ChangeCueShowAction = RecMatch_ChangeCueShowAction;
    using ChangePerspectiveCameraAction = RecMatch_ChangePerspectiveCameraAction;
    using ChangeCueBallPositionAction = RecMatch_ChangeCueBallPositionAction;
    using ChangeObjectReboundAction = RecMatch_ChangeObjectReboundAction;
    using ChangeCueReboundAction = RecMatch_ChangeCueReboundAction;
    using ChangeCueDirectionAction = RecMatch_ChangeCueDirectionAction;
    using ChangeReboundShowAction = RecMatch_ChangeReboundShowAction;
// The leading :: on the ranking type forces lookup in the global namespace, since that record is
// declared outside Snooker. minTimeBetweenActionRecord only states a spacing; nothing in these
// records thins out the actions.
#define FIELDS(F)                                        \
    F(1, matchConfig, Msg<MatchConfig>)                  \
    F(2, tableConfig, Msg<TableConfig>)                  \
    F(3, minTimeBetweenActionRecord, F32)                \
    F(4, playersConfig, Vec<RecPlayerConfig>)            \
    F(5, playerBreaks, Vec<RecPlayerBreak>)              \
    F(6, matchStartTime, F32)                            \
    F(7, playerRanking, Msg<::Lead_Leaderboard_Ranking>) \
    F(8, playerRankName, Str)                            \
    F(9, skipActions, Bool)
    PROTO_RECORD(Schema, RecMatch, "Snooker::RecMatch", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
