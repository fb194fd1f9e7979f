#pragma once
#include "savedata/records/ProtoRecord.h"

// The backend's leaderboard answers: the leaderboards of one competition, plain (Lead) or cut into rank
// ranges (CombinationLeads), and the places of chosen players (PlayerPositions, also the request body).
// Response records: fields they do not declare are kept, each in the record that held it, and written
// back after the declared ones. Numbers the game shows travel as decimal text.

// One leaderboard row. A negative leaderboardIndex means the player is not ranked.
struct Lead_Leaderboard_Ranking final {
#define FIELDS(F)               \
    F(1, name, Str)             \
    F(2, playerId, Str)         \
    F(3, stars, Str)            \
    F(4, country, Str)          \
    F(5, score, Str)            \
    F(6, leaderboardIndex, I32) \
    F(7, imageUrl, Str)         \
    F(8, score2, Str)           \
    F(9, scoreComposit, Str)    \
    F(10, replayId, Str)        \
    F(11, replayLikes, Str)     \
    F(20, rank2, Str)
    PROTO_RECORD(Schema, Lead_Leaderboard_Ranking, "Lead::Leaderboard::Ranking", FIELDS)
#undef FIELDS
};

// One prize. rewards: further amounts as "name=number" pairs separated by commas. The user-challenge
// update answers' prize has the same fields, so the list is shared.
#define LEAD_PRIZE_FIELDS(F)       \
    F(1, prize_rank, I32)          \
    F(2, prize_cash, I32)          \
    F(3, prize_coins, I32)         \
    F(4, name, Str)                \
    F(5, min_rank, I32)            \
    F(6, max_rank, I32)            \
    F(7, min_rank_value_type, Str) \
    F(8, max_rank_value_type, Str) \
    F(9, prize_group_id, I32)      \
    F(10, rewards, Str)

struct Lead_Leaderboard_Prize final {
#define FIELDS(F) LEAD_PRIZE_FIELDS(F)
    PROTO_RECORD(Schema, Lead_Leaderboard_Prize, "Lead::Leaderboard::Prize", FIELDS)
#undef FIELDS
};

struct Lead_Leaderboard final {
    using Ranking = Lead_Leaderboard_Ranking;
    using Prize = Lead_Leaderboard_Prize;
#define FIELDS(F)                \
    F(1, name, Str)              \
    F(2, rankings, Vec<Ranking>) \
    F(3, player, Msg<Ranking>)   \
    F(4, prizes, Vec<Prize>)     \
    F(5, winnings, Msg<Prize>)   \
    F(6, totalInLead, I32)
    PROTO_RECORD(Schema, Lead_Leaderboard, "Lead::Leaderboard", FIELDS)
#undef FIELDS
};

// No field has this type; it is known as a record of its own (the spellings are the backend's).
struct Lead_SegmentedLeaderboard_RankRange_Prizes final {
#define FIELDS(F)         \
    F(1, gets_coins, I32) \
    F(2, gest_cash, I32)
    PROTO_RECORD(Schema, Lead_SegmentedLeaderboard_RankRange_Prizes,
                 "Lead::SegmentedLeaderboard::RankRange::Prizes", FIELDS)
#undef FIELDS
};

// A range of places sharing one prize (`prizes` is a single record).
struct Lead_SegmentedLeaderboard_RankRange final {
    using Prizes = Lead_SegmentedLeaderboard_RankRange_Prizes;
#define FIELDS(F)                             \
    F(1, name, Str)                           \
    F(2, prizes, Msg<Lead_Leaderboard_Prize>) \
    F(3, players, Vec<Lead_Leaderboard_Ranking>)
    PROTO_RECORD(Schema, Lead_SegmentedLeaderboard_RankRange, "Lead::SegmentedLeaderboard::RankRange", FIELDS)
#undef FIELDS
};

struct Lead_SegmentedLeaderboard final {
    using RankRange = Lead_SegmentedLeaderboard_RankRange;
#define FIELDS(F)                               \
    F(1, name, Str)                             \
    F(2, priority, I32)                         \
    F(3, rankRange, Vec<RankRange>)             \
    F(4, player, Msg<Lead_Leaderboard_Ranking>) \
    F(5, winnings, Msg<Lead_Leaderboard_Prize>) \
    F(6, totalInLead, I32)
    PROTO_RECORD(Schema, Lead_SegmentedLeaderboard, "Lead::SegmentedLeaderboard", FIELDS)
#undef FIELDS
};

// compEndTimestamp: seconds from now until the competition ends.
struct Lead final {
    using Leaderboard = Lead_Leaderboard;
    using SegmentedLeaderboard = Lead_SegmentedLeaderboard;
#define FIELDS(F)                        \
    F(1, competitionIndex, I32)          \
    F(2, leaderboards, Vec<Leaderboard>) \
    F(3, compEndTimestamp, I64)
    PROTO_RECORD(Schema, Lead, "Lead", FIELDS)
#undef FIELDS
};

struct CombinationLeads final {
#define FIELDS(F)                                               \
    F(1, competitionIndex, I32)                                 \
    F(2, segmentedLeaderboards, Vec<Lead_SegmentedLeaderboard>) \
    F(3, nonSegmentedLeaderboards, Vec<Lead_Leaderboard>)       \
    F(4, compEndTimestamp, I64)
    PROTO_RECORD(Schema, CombinationLeads, "CombinationLeads", FIELDS)
#undef FIELDS
};

// The player's place in one leaderboard; there is no field 3.
struct PlayerPositions_PlayerPosition_LeadPosition final {
#define FIELDS(F)                            \
    F(1, leadName, Str)                      \
    F(2, prize, Msg<Lead_Leaderboard_Prize>) \
    F(4, leaderboardIndex, I32)              \
    F(5, totalInLead, I32)
    PROTO_RECORD(Schema, PlayerPositions_PlayerPosition_LeadPosition,
                 "PlayerPositions::PlayerPosition::LeadPosition", FIELDS)
#undef FIELDS
};

// Numbered apart from Lead::Leaderboard::Ranking: imageUrl is 5 and score 6 here.
struct PlayerPositions_PlayerPosition final {
    using LeadPosition = PlayerPositions_PlayerPosition_LeadPosition;
#define FIELDS(F)       \
    F(1, name, Str)     \
    F(2, playerId, Str) \
    F(3, stars, Str)    \
    F(4, country, Str)  \
    F(5, imageUrl, Str) \
    F(6, score, Str)    \
    F(7, leadPositions, Vec<LeadPosition>)
    PROTO_RECORD(Schema, PlayerPositions_PlayerPosition, "PlayerPositions::PlayerPosition", FIELDS)
#undef FIELDS
};

// As a request body: one position per wanted player, with only playerId set.
struct PlayerPositions final {
    using PlayerPosition = PlayerPositions_PlayerPosition;
#define FIELDS(F) F(1, players, Vec<PlayerPosition>)
    PROTO_RECORD(Schema, PlayerPositions, "PlayerPositions", FIELDS)
#undef FIELDS
};
