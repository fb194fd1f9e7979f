/*
 * Declares a save record made of one list, whose entries keep their stored order; the record
 * itself does not merge two entries with the same opponentId.
 */
#pragma once
#include <string_view>

#include "savedata/records/ProtoRecord.h"

// The latest online game against each recent opponent ("mp.bytes").
struct PlayedGamesTracker_PlayedGame final {
#define FIELDS(F)             \
    F(1, opponentId, NStr)    \
    F(2, currency, I32)       \
    F(3, isWon, Bool)         \
    F(4, timePlayed, I64)     \
    F(5, room, I32)
    PROTO_RECORD(Annotated, PlayedGamesTracker_PlayedGame, "PlayedGamesTracker::PlayedGame", FIELDS)
#undef FIELDS
};

struct PlayedGamesTracker final {
    static constexpr std::string_view FileName = "mp.bytes";
    using PlayedGame = PlayedGamesTracker_PlayedGame;
// An empty list writes no bytes, so after a load it is absent.
#define FIELDS(F) F(1, playedGames, NVec<PlayedGame>)
    PROTO_RECORD(Annotated, PlayedGamesTracker, "PlayedGamesTracker", FIELDS)
#undef FIELDS
};
