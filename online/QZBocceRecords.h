#pragma once
// The realtime match records of the action-queue model: the ball state a court is saved to and restored
// from, one aiming sample, the match configuration of a token, and the parts of the match state that the
// model reads. Fields these records do not declare are kept and written back (schema records).
#include "savedata/ProtoRecord.h"

namespace QZBocce {

PROTO_ENUM(MsgType, "QZBocce::MsgType", MtPlayerStarted, MtPlayerTurnResponse, MtSymulationResponse,
           MtRequestResponse, MtSymulationResponseZip, MtPlayerControl, MtPlayerControlSet,
           MtPlayerExitedGame)

PROTO_ENUM(PlayerControlState, "QZBocce::PlayerControlState", Aiming, SelectingBall)

// Court coordinates: world positions minus the court's world offset.
struct Vector3 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)
    PROTO_RECORD(Schema, Vector3, "QZBocce::Vector3", FIELDS)
#undef FIELDS
};

struct Vector2 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)
    PROTO_RECORD(Schema, Vector2, "QZBocce::Vector2", FIELDS)
#undef FIELDS
};

// `k` is w.
struct Quaternion final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)  \
    F(3, z, F32)  \
    F(4, k, F32)
    PROTO_RECORD(Schema, Quaternion, "QZBocce::Quaternion", FIELDS)
#undef FIELDS
};

struct BallAndLevel final {
#define FIELDS(F)       \
    F(1, BallType, Str) \
    F(2, BallLevel, I32)
    PROTO_RECORD(Schema, BallAndLevel, "QZBocce::BallAndLevel", FIELDS)
#undef FIELDS
};

// One ball of a court; it has no field 2.
struct Ball final {
#define FIELDS(F)                \
    F(1, Index, I32)             \
    F(3, Position, Msg<Vector3>) \
    F(4, Player, Str)            \
    F(5, IsDestroyed, Bool)      \
    F(6, BallAndLevel, Msg<QZBocce::BallAndLevel>)
    PROTO_RECORD(Schema, Ball, "QZBocce::Ball", FIELDS)
#undef FIELDS
};

// Every ball of a court in throwing order; entry 0 is the target ball, and no balls means that the next
// throw is the target ball.
struct WorldState final {
#define FIELDS(F) F(1, Balls, Vec<Ball>)
    PROTO_RECORD(Schema, WorldState, "QZBocce::WorldState", FIELDS)
#undef FIELDS
};

// One aiming sample of the player in turn, relayed to the opponent.
struct PlayerControl final {
#define FIELDS(F)                           \
    F(1, MessageType, Enum<MsgType>)        \
    F(101, TurnId, Str)                     \
    F(102, State, Enum<PlayerControlState>) \
    F(103, BallType, Str)                   \
    F(104, Position, Msg<Vector3>)          \
    F(105, Angle, F32)                      \
    F(106, PowerPercent, F32)               \
    F(107, PowerTime, F32)                  \
    F(108, TurnTime, F32)                   \
    F(109, IsHorizontalMove, Bool)          \
    F(110, VerticalDistance, F32)           \
    F(111, FingerPosViewport, Msg<Vector2>) \
    F(112, IsFingerDown, Bool)
    PROTO_RECORD(Schema, PlayerControl, "QZBocce::PlayerControl", FIELDS)
#undef FIELDS
};

// The match configuration inside a game-configuration token; fields 4 to 7 do not exist.
struct BocceConfig final {
#define FIELDS(F)               \
    F(1, PointsToWin, I32)      \
    F(2, RandomBallOrder, Bool) \
    F(3, MaxTurns, I32)         \
    F(8, LeaderboardId, Str)    \
    F(9, LeaderboardScoreToAdd, I32)
    PROTO_RECORD(Schema, BocceConfig, "QZBocce::BocceConfig", FIELDS)
#undef FIELDS
};

// One started player of the match state (the fields the model reads).
struct PlayerState final {
#define FIELDS(F)       \
    F(1, PlayerId, Str) \
    F(7, Score, I32)
    PROTO_RECORD(Schema, PlayerState, "QZBocce::PlayerState", FIELDS)
#undef FIELDS
};

// The whole state of a match (the fields the model reads).
struct BocceState final {
#define FIELDS(F)                \
    F(1, World, Msg<WorldState>) \
    F(4, StartedPlayers, Vec<PlayerState>)
    PROTO_RECORD(Schema, BocceState, "QZBocce::BocceState", FIELDS)
#undef FIELDS
};

}  // namespace QZBocce
