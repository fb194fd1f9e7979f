#pragma once
#include <cstddef>

#include "savedata/records/ProtoRecord.h"

// The records spoken with the match service: one record per binary websocket frame, no envelope. Every
// message record has its type in field 1 (so a frame is first read as MessageBase), error text and kind in
// fields 2 and 3 of replies, and its payload from field 101. Fields a record does not declare are kept and
// written back after its own. MsgType and ErrorType are plain integers: any value travels unchecked.
namespace QZServ {

// The largest frame either side accepts, and so the largest either sends: the game's clients and the match
// server both take this one setting.
inline constexpr size_t kMaxFrameBytes = 64000;

PROTO_ENUM(MessageType, "QZServ::MessageType", MtMsgNone, MtMsgJoinRoom, MtMsgSendMesssage, MtMsgRequestMatch,
           MtMsgRequestMatchComplete, MtMsgJoinRoomResponse, MtMsgPlayerCountChanged, MtMsgClientMessage,
           MtMsgRoomMapResponse, MtMultiPartMessage, MtAuthRequest, MtAuthResponse, MtMsgMatchStateChange,
           MtMsgMatchMessage, MtMsgMasterServerStatus)

PROTO_ENUM(ErrorType, "QZServ::ErrorType", NoError, UserNotAuthenticated, UserDoesNotHavePermission)

// The only checked enumeration of the set: a value outside it fails the whole record.
PROTO_ENUM(MsgRoomMapResponse_ValueType, "QZServ::MsgRoomMapResponse::ValueType", String, Int32, Float, Bytes)

// The header of every frame.
struct MessageBase final {
#define FIELDS(F) F(1, MsgType, I32)
    PROTO_RECORD(Schema, MessageBase, "QZServ::MessageBase", FIELDS)
#undef FIELDS
};

struct MsgRequestMatch final {
#define FIELDS(F)                 \
    F(1, MsgType, I32)            \
    F(101, Guid, Str)             \
    F(102, RoomName, Str)         \
    F(103, Players, I32)          \
    F(104, Rank, I32)             \
    F(105, RatingChangeName, Str) \
    F(106, PlayerData, NBytes)    \
    F(107, PlayerId, Str)         \
    F(108, GameType, Str)         \
    F(109, GameConfigToken, Str)  \
    F(110, UserAccessToken, Str)  \
    F(111, PlayerDataString, Str)
    PROTO_RECORD(Schema, MsgRequestMatch, "QZServ::MsgRequestMatch", FIELDS)
#undef FIELDS
};

struct MsgRequestMatchComplete final {
#define FIELDS(F)                     \
    F(1, MsgType, I32)                \
    F(2, Error, Str)                  \
    F(3, ErrorType, I32)              \
    F(101, Guid, Str)                 \
    F(102, RoomAuthToken, Str)        \
    F(103, RoomName, Str)             \
    F(104, ServerName, Str)           \
    F(105, PlayerIndex, I32)          \
    F(106, GameType, Str)             \
    F(107, Players, Vec<std::string>) \
    F(108, GameConfigToken, Str)      \
    F(109, PlayerData, Vec<std::string>)
    PROTO_RECORD(Schema, MsgRequestMatchComplete, "QZServ::MsgRequestMatchComplete", FIELDS)
#undef FIELDS
};

struct MsgJoinRoom final {
#define FIELDS(F)              \
    F(1, MsgType, I32)         \
    F(101, RoomName, Str)      \
    F(102, Create, Bool)       \
    F(103, RoomAuthToken, Str) \
    F(104, PlayerId, Str)
    PROTO_RECORD(Schema, MsgJoinRoom, "QZServ::MsgJoinRoom", FIELDS)
#undef FIELDS
};

// One entry of the room's map: valueType says which value field holds the value.
struct MsgRoomMapResponse_KeyValue final {
#define FIELDS(F)                                       \
    F(1, Key, Str)                                      \
    F(2, valueType, Enum<MsgRoomMapResponse_ValueType>) \
    F(3, StrValue, Str)                                 \
    F(4, Int32Value, I32)                               \
    F(5, FloatValue, F32)                               \
    F(6, BytesValue, NBytes)
    PROTO_RECORD(Schema, MsgRoomMapResponse_KeyValue, "QZServ::MsgRoomMapResponse::KeyValue", FIELDS)
#undef FIELDS
};

struct MsgRoomMapResponse final {
    using KeyValue = MsgRoomMapResponse_KeyValue;
    using ValueType = MsgRoomMapResponse_ValueType;
#define FIELDS(F)      \
    F(1, MsgType, I32) \
    F(2, Error, Str)   \
    F(101, Data, Vec<KeyValue>)
    PROTO_RECORD(Schema, MsgRoomMapResponse, "QZServ::MsgRoomMapResponse", FIELDS)
#undef FIELDS
};

struct MsgJoinRoomResponse final {
#define FIELDS(F)                            \
    F(1, MsgType, I32)                       \
    F(2, Error, Str)                         \
    F(101, PlayerId, Str)                    \
    F(102, PlayerCount, I32)                 \
    F(103, RoomMap, Msg<MsgRoomMapResponse>) \
    F(104, GameState, NBytes)                \
    F(105, ConnectedPlayers, Vec<std::string>)
    PROTO_RECORD(Schema, MsgJoinRoomResponse, "QZServ::MsgJoinRoomResponse", FIELDS)
#undef FIELDS
};

struct MsgPlayerCountChanged final {
#define FIELDS(F)            \
    F(1, MsgType, I32)       \
    F(101, PlayerId, Str)    \
    F(102, PlayerCount, I32) \
    F(103, PrevPlayerCount, I32)
    PROTO_RECORD(Schema, MsgPlayerCountChanged, "QZServ::MsgPlayerCountChanged", FIELDS)
#undef FIELDS
};

// Data relayed to the other clients of the room; PlayerId is set by the server on delivery.
struct MsgClientMessage final {
#define FIELDS(F)         \
    F(1, MsgType, I32)    \
    F(101, PlayerId, Str) \
    F(102, Data, NBytes)
    PROTO_RECORD(Schema, MsgClientMessage, "QZServ::MsgClientMessage", FIELDS)
#undef FIELDS
};

// There is no field 101.
struct MsgMatchStateChange final {
#define FIELDS(F)      \
    F(1, MsgType, I32) \
    F(102, Data, NBytes)
    PROTO_RECORD(Schema, MsgMatchStateChange, "QZServ::MsgMatchStateChange", FIELDS)
#undef FIELDS
};

// One realtime match message for the room's match logic; the inner message names its own type.
struct MsgMatchMessage final {
#define FIELDS(F)             \
    F(1, MsgType, I32)        \
    F(101, InnerMsgType, I32) \
    F(102, Data, NBytes)
    PROTO_RECORD(Schema, MsgMatchMessage, "QZServ::MsgMatchMessage", FIELDS)
#undef FIELDS
};

// The records below are used by the service alone; they complete the set.
struct MultiPartMessage final {
#define FIELDS(F)          \
    F(1, MsgType, I32)     \
    F(101, MsgId, Str)     \
    F(102, MsgPart, I32)   \
    F(103, TotalPars, I32) \
    F(104, Data, NBytes)
    PROTO_RECORD(Schema, MultiPartMessage, "QZServ::MultiPartMessage", FIELDS)
#undef FIELDS
};

struct AuthRequest final {
#define FIELDS(F)                \
    F(1, MsgType, I32)           \
    F(101, UserAccessToken, Str) \
    F(102, Guid, Str)
    PROTO_RECORD(Schema, AuthRequest, "QZServ::AuthRequest", FIELDS)
#undef FIELDS
};

struct AuthResponse final {
#define FIELDS(F)         \
    F(1, MsgType, I32)    \
    F(2, Error, Str)      \
    F(101, Success, Bool) \
    F(102, Guid, Str)
    PROTO_RECORD(Schema, AuthResponse, "QZServ::AuthResponse", FIELDS)
#undef FIELDS
};

struct MsgMasterServerStatus final {
#define FIELDS(F)           \
    F(1, MsgType, I32)      \
    F(101, RoomsWake, I32)  \
    F(102, RoomsSleep, I32) \
    F(103, Address, Str)    \
    F(104, Port, Str)       \
    F(105, Active, Bool)
    PROTO_RECORD(Schema, MsgMasterServerStatus, "QZServ::MsgMasterServerStatus", FIELDS)
#undef FIELDS
};

// Not a message: no MsgType.
struct StoreRoomState final {
#define FIELDS(F)                                   \
    F(1, Name, Str)                                 \
    F(2, SleepStart, I64)                           \
    F(3, HandlerState, NBytes)                      \
    F(4, RoomMap, Vec<MsgRoomMapResponse_KeyValue>) \
    F(5, HandlerSavedState, NBytes)                 \
    F(6, HandlerName, Str)
    PROTO_RECORD(Schema, StoreRoomState, "QZServ::StoreRoomState", FIELDS)
#undef FIELDS
};

}  // namespace QZServ
