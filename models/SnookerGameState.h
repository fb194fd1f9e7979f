/*
 * Describes a running game as a tree with State at its root. One branch goes from the scores
 * through breaks and turns down to the potted balls; the other is the current hit, with the
 * tables, parameters and commands that belong to it. Leaf records come first because each holder
 * names its parts as field types. Totals, flags and ids that appear at more than one level are
 * stored separately, so the code that updates one level must update the others itself.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// The state of one online cue-sports game: scores with their breaks and turns, the current shot with
// its table states, start and hit parameters and commands. Plain records: lists and texts start null and
// undeclared fields are dropped. Not the pool title's or the recording's records of the same short names.
namespace Snooker {

struct Vector2 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)
    PROTO_RECORD(Annotated, Vector2, "Snooker::Vector2", FIELDS)
#undef FIELDS
};

struct Vector3 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)
    PROTO_RECORD(Annotated, Vector3, "Snooker::Vector3", FIELDS)
#undef FIELDS
};

// The rotation type.
struct Vector4 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)  \
    F(4, w, F32)
    PROTO_RECORD(Annotated, Vector4, "Snooker::Vector4", FIELDS)
#undef FIELDS
};

struct PlayerBreak_PlayerTurn_PottedBall final {
#define FIELDS(F) F(1, ballType, I32)
    PROTO_RECORD(Annotated, PlayerBreak_PlayerTurn_PottedBall, "Snooker::PlayerBreak::PlayerTurn::PottedBall",
                 FIELDS)
#undef FIELDS
};

struct PlayerBreak_PlayerTurn final {
    using PottedBall = PlayerBreak_PlayerTurn_PottedBall;
// pottedBalls starts null, so a turn without a pot may have no list at all; test it before
// looping. isFreeBall, isSnookered and turnNumber also exist in HitInfo, and nothing here copies
// them across.
#define FIELDS(F)                             \
    F(1, pottedBalls, NVec<PottedBall>)       \
    F(2, isFreeBall, Bool)                    \
    F(3, isSnookered, Bool)                   \
    F(4, turnFinishReason, I32)               \
    F(5, turnNumber, I32)                     \
    F(6, motionVelocity, Msg<Vector3>)        \
    F(7, motionAngularVelocity, Msg<Vector3>) \
    F(8, playerTurnPosition, Msg<Vector3>)
    PROTO_RECORD(Annotated, PlayerBreak_PlayerTurn, "Snooker::PlayerBreak::PlayerTurn", FIELDS)
#undef FIELDS
};

struct PlayerBreak final {
    using PlayerTurn = PlayerBreak_PlayerTurn;
#define FIELDS(F)                 \
    F(1, turns, NVec<PlayerTurn>) \
    F(2, isFoul, Bool)            \
    F(3, isFoulWithoutScratch, Bool)
    PROTO_RECORD(Annotated, PlayerBreak, "Snooker::PlayerBreak", FIELDS)
#undef FIELDS
};

struct Score final {
// points is stored and not summed from playerBreaks, so adding a break leaves the total as it was.
// Each score carries its own playerServerId and need not be identified by its place in the list.
#define FIELDS(F)                         \
    F(1, points, I32)                     \
    F(2, playerBreaks, NVec<PlayerBreak>) \
    F(3, playerServerId, I32)
    PROTO_RECORD(Annotated, Score, "Snooker::Score", FIELDS)
#undef FIELDS
};

struct BoardState_BallState final {
// isInGame lets a ball that has left play stay in the list, so the balls after it keep their
// indexes. It starts false, so a new ball counts as out of play until it is set.
#define FIELDS(F)                \
    F(1, position, Msg<Vector3>) \
    F(2, rotation, Msg<Vector4>) \
    F(3, isInGame, Bool)
    PROTO_RECORD(Annotated, BoardState_BallState, "Snooker::BoardState::BallState", FIELDS)
#undef FIELDS
};

struct BoardState final {
    using BallState = BoardState_BallState;
#define FIELDS(F)                \
    F(1, state, NVec<BallState>) \
    F(2, score, I32)
    PROTO_RECORD(Annotated, BoardState, "Snooker::BoardState", FIELDS)
#undef FIELDS
};

struct StartTurnParams final {
#define FIELDS(F)               \
    F(1, playerTag, I32)        \
    F(2, canMoveCueBall, Bool)  \
    F(3, isFirstBreak, Bool)    \
    F(4, boundsType, I32)       \
    F(5, canPutBallsBack, Bool) \
    F(6, adjustStartAim, Bool)  \
    F(7, aimDirection, Msg<Vector3>)
    PROTO_RECORD(Annotated, StartTurnParams, "Snooker::StartTurnParams", FIELDS)
#undef FIELDS
};

struct HitBallParams final {
#define FIELDS(F)                       \
    F(1, cueBallPosition, Msg<Vector3>) \
    F(2, cueBallRotation, Msg<Vector4>) \
    F(3, newVelocity, Msg<Vector3>)     \
    F(4, newAngularVelocity, Msg<Vector3>)
    PROTO_RECORD(Annotated, HitBallParams, "Snooker::HitBallParams", FIELDS)
#undef FIELDS
};

struct GameStateCommand final {
// isExecuted is saved with the command, so a reader of the state can tell which commands have
// already run. Code that runs a command has to set it; the record does not.
#define FIELDS(F)          \
    F(1, commandType, I32) \
    F(2, id, NStr)         \
    F(3, isExecuted, Bool)
    PROTO_RECORD(Annotated, GameStateCommand, "Snooker::GameStateCommand", FIELDS)
#undef FIELDS
};

struct GameStateCommands final {
// The list inside starts null, so having this wrapper does not mean there are commands to loop
// over.
#define FIELDS(F) F(1, commands, NVec<GameStateCommand>)
    PROTO_RECORD(Annotated, GameStateCommands, "Snooker::GameStateCommands", FIELDS)
#undef FIELDS
};

// The current shot; commands wraps the command list. The server ids start at 0, not -1.
struct HitInfo final {
// stateAtStart and stateMissed have the same type, and so do playerBreak and breakMissed; the
// compiler will not notice if they are swapped. Because the ids start at 0, a
// playerThatWonServerId of 0 is also what a hit with no winner yet holds, so do not take it alone
// as proof of a win.
#define FIELDS(F)                                \
    F(1, stateAtStart, Msg<BoardState>)          \
    F(2, playerBreak, Msg<PlayerBreak>)          \
    F(3, stateMissed, Msg<BoardState>)           \
    F(4, breakMissed, Msg<PlayerBreak>)          \
    F(5, playerThatHitServerId, I32)             \
    F(6, additionalTime, F32)                    \
    F(7, spentTime, F32)                         \
    F(8, isReplayingMiss, Bool)                  \
    F(9, isMoving, Bool)                         \
    F(10, inGame, Bool)                          \
    F(11, isTimeout, Bool)                       \
    F(12, isFreeBall, Bool)                      \
    F(13, isSnookered, Bool)                     \
    F(14, startTurnParams, Msg<StartTurnParams>) \
    F(15, turnNumber, I32)                       \
    F(16, id, NStr)                              \
    F(17, hitBallParams, Msg<HitBallParams>)     \
    F(18, commands, Msg<GameStateCommands>)      \
    F(19, playerThatWonServerId, I32)            \
    F(20, continueFromPointOption, I32)
    PROTO_RECORD(Annotated, HitInfo, "Snooker::HitInfo", FIELDS)
#undef FIELDS
};

struct State final {
// There is one currentHit, not a list, so replacing it loses the previous hit except for what was
// put into the scores. scores starts null in a new State.
#define FIELDS(F)                   \
    F(1, version, I32)              \
    F(2, activePlayerServerId, I32) \
    F(3, scores, NVec<Score>)       \
    F(4, currentHit, Msg<HitInfo>)  \
    F(5, gameNum, I32)
    PROTO_RECORD(Annotated, State, "Snooker::State", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
