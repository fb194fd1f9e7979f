/*
 * Declares the records that together describe one pool game, with PoolGameState as the root. A
 * turn is split into StartTurnParams, which holds the board and the rules in force before the
 * shot, and HitBallParams, which holds the shot itself. The root carries the current pair directly
 * and a second pair inside TurnGameState for putting balls back. Score and commands hang off the
 * root alone. Vector3 and Quaternion are the shared leaves, so a change to either alters both
 * halves of a turn.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// The state of an online pool game of a sibling title: a turn's start and shot, commands, the score
// sheet and a turn kept for putting balls back. Players are given by their game-server ids. Every record
// keeps the fields it does not declare. Reached only by type.
namespace PoolGameTypeOnlineSerialization {

// Positions, velocities and spins all use this type, so the compiler will not catch one passed in
// place of another.
struct Vector3 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)
    PROTO_RECORD(Schema, Vector3, "PoolGameTypeOnlineSerialization::Vector3", FIELDS)
#undef FIELDS
};

// A new one holds 0, 0, 0, 0, not the identity rotation.
struct Quaternion final {
// For no rotation, w has to be set to 1. A quaternion left at its starting zeros has length 0 and
// cannot be normalised.
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)  \
    F(4, w, F32)
    PROTO_RECORD(Schema, Quaternion, "PoolGameTypeOnlineSerialization::Quaternion", FIELDS)
#undef FIELDS
};

struct BoardState_BallState final {
// isInGame starts as false, so a ball built by hand is out of play until it is set. Nothing ties
// ballIndex to the ball's place in the list; look a ball up by its ballIndex.
#define FIELDS(F)                   \
    F(1, ballIndex, I32)            \
    F(2, ballType, I32)             \
    F(3, position, Msg<Vector3>)    \
    F(4, rotation, Msg<Quaternion>) \
    F(5, isInGame, Bool)
    PROTO_RECORD(Schema, BoardState_BallState, "PoolGameTypeOnlineSerialization::BoardState::BallState",
                 FIELDS)
#undef FIELDS
};

struct BoardState final {
    using BallState = BoardState_BallState;
#define FIELDS(F) F(1, state, Vec<BallState>)
    PROTO_RECORD(Schema, BoardState, "PoolGameTypeOnlineSerialization::BoardState", FIELDS)
#undef FIELDS
};

// The player ids default to -1 and repositionType to 2; each is written when it differs, 0 included.
struct StartTurnParams final {
// The default of -1 keeps id 0 usable: 0 differs from -1, so it is written and read back as 0,
// while an absent field reads as -1. Changing a default would change what stored data without that
// field means.
#define FIELDS(F)                             \
    F(1, activePlayerServerId, I32Def<-1>)    \
    F(2, stateAtTurnStart, Msg<BoardState>)   \
    F(3, continueOption, I32)                 \
    F(4, foulReason, Str)                     \
    F(5, didNominateBallTypeInThisTurn, Bool) \
    F(6, repositionType, I32Def<2>)           \
    F(7, isNominationNeeded, Bool)            \
    F(8, ballOnType, I32)                     \
    F(9, isFreeBall, Bool)                    \
    F(10, touchingBallsIndexes, Vec<int32_t>) \
    F(11, isSnookered, Bool)                  \
    F(12, canPutBallsBack, Bool)              \
    F(13, isReplayingAShot, Bool)             \
    F(14, adjustAiming, Bool)                 \
    F(15, aimingAngle, F32)                   \
    F(16, aimingSpin, Msg<Vector3>)           \
    F(17, aimingCuePosition, Msg<Vector3>)    \
    F(18, putBallsBackCount, I32)
    PROTO_RECORD(Schema, StartTurnParams, "PoolGameTypeOnlineSerialization::StartTurnParams", FIELDS)
#undef FIELDS
};

struct HitBallParams final {
// Both time steps are stored whichever way useIntegrateSym is set. nominatedPocket is a plain I32,
// so 0 is also what a new record holds and does not by itself show that a pocket was named.
#define FIELDS(F)                           \
    F(1, playerThatHitServerId, I32Def<-1>) \
    F(2, cueBallPosition, Msg<Vector3>)     \
    F(3, cueBallRotation, Msg<Quaternion>)  \
    F(4, newVelocity, Msg<Vector3>)         \
    F(5, newAngularVelocity, Msg<Vector3>)  \
    F(6, useIntegrateSym, Bool)             \
    F(7, symDeltaTime, F32)                 \
    F(8, integrateDeltaTime, F32)           \
    F(9, angle, F32)                        \
    F(10, normPower, F32)                   \
    F(11, spin, Msg<Vector3>)               \
    F(12, verticalAngle, F32)               \
    F(13, nominatedPocket, I32)
    PROTO_RECORD(Schema, HitBallParams, "PoolGameTypeOnlineSerialization::HitBallParams", FIELDS)
#undef FIELDS
};

struct Command final {
// A new command has type 0 and an empty commandId, so fill both before adding it to the state.
#define FIELDS(F)   \
    F(1, type, I32) \
    F(2, commandId, Str)
    PROTO_RECORD(Schema, Command, "PoolGameTypeOnlineSerialization::Command", FIELDS)
#undef FIELDS
};

struct GameScore_PottedBallDescriptor final {
// One entry stands for one potted ball; a shot that pots two balls has two entries in potted, and
// a shot that pots none leaves the list empty.
#define FIELDS(F) F(1, pottedType, I32)
    PROTO_RECORD(Schema, GameScore_PottedBallDescriptor,
                 "PoolGameTypeOnlineSerialization::GameScore::PottedBallDescriptor", FIELDS)
#undef FIELDS
};

// Unlike the other player fields, playerIndexServerId defaults to 0.
struct GameScore_PlayerShot final {
    using PottedBallDescriptor = GameScore_PottedBallDescriptor;
#define FIELDS(F)                           \
    F(1, playerIndexServerId, I32)          \
    F(2, isFoul, Bool)                      \
    F(3, isTimeout, Bool)                   \
    F(4, potted, Vec<PottedBallDescriptor>) \
    F(5, isSnookered, Bool)                 \
    F(6, isFreeBall, Bool)                  \
    F(7, isPutBallsBack, Bool)
    PROTO_RECORD(Schema, GameScore_PlayerShot, "PoolGameTypeOnlineSerialization::GameScore::PlayerShot",
                 FIELDS)
#undef FIELDS
};

struct GameScore_PlayerScore final {
// The record declares no player id, so a score can be matched to its player only by its place in
// playerScores. Keep that order when adding or copying scores.
#define FIELDS(F) F(1, points, I32)
    PROTO_RECORD(Schema, GameScore_PlayerScore, "PoolGameTypeOnlineSerialization::GameScore::PlayerScore",
                 FIELDS)
#undef FIELDS
};

struct GameScore final {
    using PlayerShot = GameScore_PlayerShot;
    using PottedBallDescriptor = GameScore_PottedBallDescriptor;
    using PlayerScore = GameScore_PlayerScore;
#define FIELDS(F)                      \
    F(1, playerShots, Vec<PlayerShot>) \
    F(2, playerScores, Vec<PlayerScore>)
    PROTO_RECORD(Schema, GameScore, "PoolGameTypeOnlineSerialization::GameScore", FIELDS)
#undef FIELDS
};

struct TurnGameState final {
// isDefined lets a reader tell a filled copy from one still at its defaults. Numbers 1 and 2 match
// the root's, but 3 is a flag here and the command list there, so the two records' bytes are not
// interchangeable.
#define FIELDS(F)                               \
    F(1, startTurnParams, Msg<StartTurnParams>) \
    F(2, hitBallParams, Msg<HitBallParams>)     \
    F(3, isDefined, Bool)
    PROTO_RECORD(Schema, TurnGameState, "PoolGameTypeOnlineSerialization::TurnGameState", FIELDS)
#undef FIELDS
};

struct PoolGameState final {
// The two winner ids are separate and both start at -1, so setting one leaves the other unset.
// putBallsBackState holds a turn's start and shot but no score, commands or turnNumber; code that
// goes back to it has to deal with those itself.
#define FIELDS(F)                                       \
    F(1, startTurnParams, Msg<StartTurnParams>)         \
    F(2, hitBallParams, Msg<HitBallParams>)             \
    F(3, commands, Vec<Command>)                        \
    F(4, stateTurnId, Str)                              \
    F(5, playerTagThatWonServerId, I32Def<-1>)          \
    F(6, playerIndexThatHasStripesServerId, I32Def<-1>) \
    F(7, turnNumber, I32)                               \
    F(8, gameScore, Msg<GameScore>)                     \
    F(9, putBallsBackState, Msg<TurnGameState>)         \
    F(10, playerTagThatWonByScoreServerId, I32Def<-1>)
    PROTO_RECORD(Schema, PoolGameState, "PoolGameTypeOnlineSerialization::PoolGameState", FIELDS)
#undef FIELDS
};

}  // namespace PoolGameTypeOnlineSerialization
