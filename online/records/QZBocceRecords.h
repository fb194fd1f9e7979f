#pragma once
// The realtime match records: the messages a client sends to the room's match logic, the aiming samples
// relayed between the clients, the match state the service publishes, the match configuration, and the
// few records only the service uses. Fields these records do not declare are kept and written back
// (schema records). Every enumeration field is range-checked on both encode and decode.
#include "savedata/records/ProtoRecord.h"

namespace QZBocce {

PROTO_ENUM(MsgType, "QZBocce::MsgType", MtPlayerStarted, MtPlayerTurnResponse, MtSymulationResponse,
           MtRequestResponse, MtSymulationResponseZip, MtPlayerControl, MtPlayerControlSet,
           MtPlayerExitedGame)

PROTO_ENUM(PlayerControlState, "QZBocce::PlayerControlState", Aiming, SelectingBall)

PROTO_ENUM(CommandState, "QZBocce::CommandState", WaitingToStart, PlayerTurn, SymulationStart,
           CancelMatchError, MatchComplete)

PROTO_ENUM(TurnStartReason, "QZBocce::TurnStartReason", StartGame, Timeout, ThrownBall)

PROTO_ENUM(WinReasonEnum, "QZBocce::WinReasonEnum", NotWon, PlayerWonByPoints, OtherPlayerDisconnect,
           OtherPlayerClientError, OtherPlayerTimeout)

PROTO_ENUM(ErrorReason, "QZBocce::ErrorReason", Unknown, MalformedRequest)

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

// The header of every message: a reader decodes a message first as this to learn its kind. Type 0 is
// never written, so a message without field 1 reads as a PlayerStarted.
struct MessageBase final {
#define FIELDS(F) F(1, MessageType, Enum<MsgType>)
    PROTO_RECORD(Schema, MessageBase, "QZBocce::MessageBase", FIELDS)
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

// One prop of a court; it has no field 2. Clients never fill or read props.
struct Prop final {
#define FIELDS(F)                   \
    F(1, Index, I32)                \
    F(3, Position, Msg<Vector3>)    \
    F(4, Rotation, Msg<Quaternion>) \
    F(5, IsDestroyed, Bool)
    PROTO_RECORD(Schema, Prop, "QZBocce::Prop", FIELDS)
#undef FIELDS
};

// Every ball of a court in throwing order; entry 0 is the target ball, and no balls means that the next
// throw is the target ball.
struct WorldState final {
#define FIELDS(F)          \
    F(1, Balls, Vec<Ball>) \
    F(2, Props, Vec<Prop>)
    PROTO_RECORD(Schema, WorldState, "QZBocce::WorldState", FIELDS)
#undef FIELDS
};

// Shown to the opponent; it has no field 1.
struct PlayerProfile final {
#define FIELDS(F)        \
    F(2, ExternPid, Str) \
    F(3, Name, Str)      \
    F(4, StarRank, I32)  \
    F(5, Country, Str)   \
    F(6, Rank2, I32)
    PROTO_RECORD(Schema, PlayerProfile, "QZBocce::PlayerProfile", FIELDS)
#undef FIELDS
};

// The player is ready (type 0, so field 1 is never written).
struct PlayerStarted final {
#define FIELDS(F)                           \
    F(1, MessageType, Enum<MsgType>)        \
    F(2, RequestId, Str)                    \
    F(3, Balls, Vec<QZBocce::BallAndLevel>) \
    F(4, Profile, Msg<PlayerProfile>)
    PROTO_RECORD(Schema, PlayerStarted, "QZBocce::PlayerStarted", FIELDS)
#undef FIELDS
};

// The local player's throw; it has no field 2.
struct PlayerTurnResponse final {
#define FIELDS(F)                                  \
    F(1, MessageType, Enum<MsgType>)               \
    F(3, BallPosition, Msg<Vector3>)               \
    F(4, Velocity, Msg<Vector3>)                   \
    F(5, Torque, Msg<Vector3>)                     \
    F(6, TurnId, Str)                              \
    F(7, IsTimeout, Bool)                          \
    F(8, BallAndLevel, Msg<QZBocce::BallAndLevel>) \
    F(9, Angle, F32)                               \
    F(10, Intensity, F32)                          \
    F(11, PowerTime, F32)                          \
    F(12, AccuracyOffset, F32)
    PROTO_RECORD(Schema, PlayerTurnResponse, "QZBocce::PlayerTurnResponse", FIELDS)
#undef FIELDS
};

// Where a client's simulation of a throw left the balls.
struct SymulationResponse final {
#define FIELDS(F)                    \
    F(1, MessageType, Enum<MsgType>) \
    F(2, RequestId, Str)             \
    F(101, SymId, Str)               \
    F(102, World, Msg<WorldState>)
    PROTO_RECORD(Schema, SymulationResponse, "QZBocce::SymulationResponse", FIELDS)
#undef FIELDS
};

struct PlayerExitedGame final {
#define FIELDS(F) F(1, MessageType, Enum<MsgType>)
    PROTO_RECORD(Schema, PlayerExitedGame, "QZBocce::PlayerExitedGame", FIELDS)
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

// A batch of aiming samples, oldest first; each sample carries its own type 5.
struct PlayerControlSet final {
#define FIELDS(F)                    \
    F(1, MessageType, Enum<MsgType>) \
    F(101, Set, Vec<PlayerControl>)
    PROTO_RECORD(Schema, PlayerControlSet, "QZBocce::PlayerControlSet", FIELDS)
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

// The current turn.
struct TurnParams final {
#define FIELDS(F)                            \
    F(1, Player, Str)                        \
    F(2, StartTime, I64)                     \
    F(3, TurnId, Str)                        \
    F(4, TurnDurationMillisec, I32)          \
    F(5, StartReason, Enum<TurnStartReason>) \
    F(6, PreviousPlayer, Str)                \
    F(7, BallLookRotVect, Msg<Vector3>)      \
    F(8, MaxTurns, I32)
    PROTO_RECORD(Schema, TurnParams, "QZBocce::TurnParams", FIELDS)
#undef FIELDS
};

// One started player of the match state.
struct PlayerState final {
#define FIELDS(F)                   \
    F(1, PlayerId, Str)             \
    F(2, IsStarted, Bool)           \
    F(3, IsDisconnected, Bool)      \
    F(4, ConnectionChangeTime, I64) \
    F(5, TurnsStarted, I32)         \
    F(6, PalinasThrown, I32)        \
    F(7, Score, I32)                \
    F(8, DisconnectCount, I32)      \
    F(9, Balls, Vec<QZBocce::BallAndLevel>)
    PROTO_RECORD(Schema, PlayerState, "QZBocce::PlayerState", FIELDS)
#undef FIELDS
};

// The current simulation: the throw to simulate and who has answered it.
struct SymulationState final {
#define FIELDS(F)                            \
    F(1, StartTime, I64)                     \
    F(2, SymId, Str)                         \
    F(3, RespondedPlayers, Vec<std::string>) \
    F(4, turnResponse, Msg<PlayerTurnResponse>)
    PROTO_RECORD(Schema, SymulationState, "QZBocce::SymulationState", FIELDS)
#undef FIELDS
};

// The whole state of a match. Index grows with every published state.
struct BocceState final {
#define FIELDS(F)                          \
    F(1, World, Msg<WorldState>)           \
    F(2, State, Enum<CommandState>)        \
    F(3, Turn, Msg<TurnParams>)            \
    F(4, StartedPlayers, Vec<PlayerState>) \
    F(5, Symulation, Msg<SymulationState>) \
    F(6, TurnNumber, I32)                  \
    F(7, CreateTime, I64)                  \
    F(8, WinnerId, Str)                    \
    F(9, WinReason, Enum<WinReasonEnum>)   \
    F(10, Index, I32)                      \
    F(11, PointsToWin, I32)                \
    F(12, MaxTurns, I32)
    PROTO_RECORD(Schema, BocceState, "QZBocce::BocceState", FIELDS)
#undef FIELDS
};

// The records below are used by the service alone; they complete the set. Field 7 does not exist.
struct MatchConfig final {
#define FIELDS(F)                     \
    F(1, Players, Vec<std::string>)   \
    F(2, PointsToWin, I32)            \
    F(3, TurnDurationMillisec, I32)   \
    F(4, SymWaitAfterOneArrives, I32) \
    F(5, MaxTurns, I32)               \
    F(6, RandomBallOrder, Bool)       \
    F(8, LeaderboardId, Str)          \
    F(9, LeaderboardScoreToAdd, I32)
    PROTO_RECORD(Schema, MatchConfig, "QZBocce::MatchConfig", FIELDS)
#undef FIELDS
};

struct RequestResponse final {
#define FIELDS(F)                          \
    F(1, MessageType, Enum<MsgType>)       \
    F(101, OrigMessageType, Enum<MsgType>) \
    F(102, OrigRequestId, Str)             \
    F(103, Error, Enum<ErrorReason>)
    PROTO_RECORD(Schema, RequestResponse, "QZBocce::RequestResponse", FIELDS)
#undef FIELDS
};

struct BallZip final {
#define FIELDS(F)                \
    F(1, Position, Msg<Vector3>) \
    F(2, IsDestroyed, Bool)
    PROTO_RECORD(Schema, BallZip, "QZBocce::BallZip", FIELDS)
#undef FIELDS
};

struct SymulationResponseZip final {
#define FIELDS(F)                    \
    F(1, MessageType, Enum<MsgType>) \
    F(2, RequestId, Str)             \
    F(101, SymId, Str)               \
    F(102, balls, Vec<BallZip>)
    PROTO_RECORD(Schema, SymulationResponseZip, "QZBocce::SymulationResponseZip", FIELDS)
#undef FIELDS
};

struct ServerSymResponse final {
#define FIELDS(F)                           \
    F(1, Received, I64)                     \
    F(2, Response, Msg<SymulationResponse>) \
    F(3, PlayerId, Str)
    PROTO_RECORD(Schema, ServerSymResponse, "QZBocce::ServerSymResponse", FIELDS)
#undef FIELDS
};

}  // namespace QZBocce
