#pragma once
#include "savedata/records/ProtoRecord.h"

namespace QZBoccePlayer {

// A player's card, exchanged at matchmaking and shown on the match screens. The client fills only the
// name, avatar, country, ball and stars; the statistics stay at 0.
struct PlayerData final {
#define FIELDS(F)                 \
    F(1, Name, Str)               \
    F(2, AvatarName, Str)         \
    F(3, PlayerId, Str)           \
    F(4, Trophies, I32)           \
    F(5, TotalCoinsWon, I64)      \
    F(6, TotalMatchesPlayed, I32) \
    F(7, TotalMatchesWon, I32)    \
    F(8, LongestWinStreak, I32)   \
    F(9, Country, Str)            \
    F(10, BallName, Str)          \
    F(11, Stars, I32)
    PROTO_RECORD(Schema, PlayerData, "QZBoccePlayer::PlayerData", FIELDS)
#undef FIELDS
};

}  // namespace QZBoccePlayer
