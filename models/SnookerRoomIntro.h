#pragma once
#include "models/MultiplayerStats.h"
#include "savedata/records/ProtoRecord.h"

// The message that introduces a player to a cue-sports online room, with the player's statistics and a
// format table. Plain records: undeclared fields are dropped. Reached only by type.
namespace Snooker {

struct RoomFormats_RoomFormatRange final {
#define FIELDS(F)         \
    F(1, minVersion, I32) \
    F(2, maxVersion, I32) \
    F(3, format, I32)
    PROTO_RECORD(Annotated, RoomFormats_RoomFormatRange, "Snooker::RoomFormats::RoomFormatRange", FIELDS)
#undef FIELDS
};

// Twin of Snooker::MultiplayerRooms::RoomFormats on the wire; this one drops undeclared fields and its
// list is null until a range arrives.
struct RoomFormats final {
    using RoomFormatRange = RoomFormats_RoomFormatRange;
#define FIELDS(F)            \
    F(1, defaultFormat, I32) \
    F(2, ranges, NVec<RoomFormatRange>)
    PROTO_RECORD(Annotated, RoomFormats, "Snooker::RoomFormats", FIELDS)
#undef FIELDS
};

struct RoomIntroMessage final {
#define FIELDS(F)                                    \
    F(1, formats, Msg<RoomFormats>)                  \
    F(2, rankLevel, F64)                             \
    F(3, totalCashWon, I64)                          \
    F(4, cueName, NStr)                              \
    F(5, cueLevel, I32)                              \
    F(6, analyticsId, NStr)                          \
    F(7, gamesPlayed, I32)                           \
    F(8, gamesWon, I32)                              \
    F(9, totalCashWonInRoom, I64)                    \
    F(10, version, I32)                              \
    F(11, chalkID, NStr)                             \
    F(12, isNameVerified, Bool)                      \
    F(13, isRegisteredUser, Bool)                    \
    F(14, wantsStategame, Bool)                      \
    F(15, mutliplayerStats, Msg<::MultiplayerStats>) \
    F(16, trophies, I32)
    PROTO_RECORD(Annotated, RoomIntroMessage, "Snooker::RoomIntroMessage", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
