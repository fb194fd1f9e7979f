/*
 * Declares the record of one player's online games: a list of single games with their figures, and
 * a list of totals per room. The totals are stored beside the games, not computed from them, so
 * code that adds a game has to update both. PlayerInfoStats embeds the same root record, so a
 * change here reaches it too.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// Online game statistics of a cue-sports title, carried in the player record (field 128).

struct MultiplayerStats_Break final {
#define FIELDS(F) F(1, score, I32)
    PROTO_RECORD(Annotated, MultiplayerStats_Break, "MultiplayerStats::Break", FIELDS)
#undef FIELDS
};

// The content of a room's trophies is not shaped by any title we know of, so nothing is declared and
// everything that arrives is kept and written back byte for byte.
struct MultiplayerStats_RoomStats_Trophies final {
#define FIELDS(F)
    // Schema is what keeps the undeclared content. An Annotated record with an empty list would
    // drop it on reading, and the trophies would be lost at the next save.
    PROTO_RECORD(Schema, MultiplayerStats_RoomStats_Trophies, "MultiplayerStats::RoomStats::Trophies", FIELDS)
#undef FIELDS
};

struct MultiplayerStats_RoomStats final {
    using Trophies = MultiplayerStats_RoomStats_Trophies;
// The keeping of unknown fields stops at trophies: this record is Annotated, so an undeclared
// number next to it is dropped.
#define FIELDS(F)                 \
    F(1, roomName, NStr)          \
    F(2, roomIdentifier, I32)     \
    F(3, roomIndex, I32)          \
    F(4, wonGames, I32)           \
    F(5, lostGames, I32)          \
    F(6, trophies, Msg<Trophies>)
    PROTO_RECORD(Annotated, MultiplayerStats_RoomStats, "MultiplayerStats::RoomStats", FIELDS)
#undef FIELDS
};

struct MultiplayerStats_GameStats final {
// The averages, minimums and maximums are stored values. For breaks of 10 and 30 the matching
// figures are breakMin 10, breakMax 30 and breakAverage 20, but the record does not work them out
// or check them. isGameWon is likewise separate from the two scores.
#define FIELDS(F)                                \
    F(1, roomName, NStr)                         \
    F(2, timeWhenPlayedTicks, I64)               \
    F(3, shotTimeAverage, F32)                   \
    F(4, shotTimeMin, F32)                       \
    F(5, shotTimeMax, F32)                       \
    F(6, potPercentage, F32)                     \
    F(7, breakMin, I32)                          \
    F(8, breakMax, I32)                          \
    F(9, breakAverage, F32)                      \
    F(10, breaks, NVec<MultiplayerStats_Break>)  \
    F(11, opponentId, NStr)                      \
    F(12, opponentName, NStr)                    \
    F(13, opponentImageUrl, NStr)                \
    F(14, opponentFlag, I32)                     \
    F(15, myScore, I32)                          \
    F(16, opponentScore, I32)                    \
    F(17, isGameWon, Bool)                       \
    F(18, isDisconnect, Bool)                    \
    F(19, isPerfectBreak, Bool)                  \
    F(20, gameIndex, I32)                        \
    F(21, gameInRoomIndex, I32)                  \
    F(22, opponentLevel, F64)                    \
    F(23, isMyClientExitGameBeforeEnd, Bool)     \
    F(24, roomIndex, I32)                        \
    F(25, coins, I32)                            \
    F(26, attemptedShots, I32)                   \
    F(27, pottedBalls, I32)
    PROTO_RECORD(Annotated, MultiplayerStats_GameStats, "MultiplayerStats::GameStats", FIELDS)
#undef FIELDS
};

// Field number 2 is not used.
struct MultiplayerStats final {
    using GameStats = MultiplayerStats_GameStats;
    using RoomStats = MultiplayerStats_RoomStats;
    using Break = MultiplayerStats_Break;
// A game and its room's totals are joined through values such as roomName, which may be null, and
// not through a reference.
#define FIELDS(F)                        \
    F(1, playerId, NStr)                 \
    F(3, startTrackingTimeTicks, I64)    \
    F(4, games, NVec<GameStats>)         \
    F(5, roomStats, NVec<RoomStats>)
    PROTO_RECORD(Annotated, MultiplayerStats, "MultiplayerStats", FIELDS)
#undef FIELDS
};
