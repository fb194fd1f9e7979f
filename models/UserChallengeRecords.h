#pragma once
#include "backend/records/LeaderboardRecords.h"
#include "savedata/records/ProtoRecord.h"

// User-made challenges of a sibling title as a server describes them, and the server's answers with
// leaderboard entries and leaderboard updates. Every record keeps the fields it does not declare.
// Two different entry records share the short name userchallengeleaderboard: the nested one below
// (text id, float score, player info) and the top-level one (two 64-bit integers).

// Field number 5 is not assigned.
struct UserChallengeDetails_PlayerInfo final {
#define FIELDS(F)          \
    F(1, player_name, Str) \
    F(2, imageUrl, Str)    \
    F(3, score1, I64)      \
    F(4, score2, F32)      \
    F(6, player_flag, Str)
    PROTO_RECORD(Schema, UserChallengeDetails_PlayerInfo, "UserChallengeDetails::PlayerInfo", FIELDS)
#undef FIELDS
};

struct UserChallengeDetails_userchallengeleaderboard final {
    using PlayerInfo = UserChallengeDetails_PlayerInfo;
#define FIELDS(F)                     \
    F(1, player_id, Str)              \
    F(2, score, F32)                  \
    F(3, playerinfo, Msg<PlayerInfo>) \
    F(4, replayFile, Str)
    PROTO_RECORD(Schema, UserChallengeDetails_userchallengeleaderboard,
                 "UserChallengeDetails::userchallengeleaderboard", FIELDS)
#undef FIELDS
};

struct UserChallengeDetails_UserChallengeBody final {
    using userchallengeleaderboard = UserChallengeDetails_userchallengeleaderboard;
#define FIELDS(F)                                      \
    F(1, app, Str)                                     \
    F(2, creator, I64)                                 \
    F(3, difficulty_rating, I64)                       \
    F(4, likes, I64)                                   \
    F(5, dislikes, I64)                                \
    F(6, download_count, I64)                          \
    F(7, title, Str)                                   \
    F(8, description, Str)                             \
    F(9, created_date, I64)                            \
    F(10, challengefile_url, Str)                      \
    F(11, screenshot_url, Str)                         \
    F(12, verifyreplay, Str)                           \
    F(13, verifylevel, Str)                            \
    F(14, leaderboards, Vec<userchallengeleaderboard>) \
    F(15, challenge_id, I64)                           \
    F(16, name, Str)                                   \
    F(17, stage_id, Str)                               \
    F(18, creator_name, Str)                           \
    F(19, creator_avatar_url, Str)                     \
    F(20, creator_country, Str)                        \
    F(21, status, I64)                                 \
    F(22, image_format, Str)                           \
    F(23, difficulty_ratings_count, I64)               \
    F(24, difficulty_rating_long, I64)                 \
    F(25, max_leaderboard_entries, I32)                \
    F(26, max_challenge_score, I32)                    \
    F(27, version, Str)                                \
    F(28, screenshot_url_shareable, Str)
    PROTO_RECORD(Schema, UserChallengeDetails_UserChallengeBody, "UserChallengeDetails::UserChallengeBody",
                 FIELDS)
#undef FIELDS
};

// No fields of its own (the nested records are not fields of it): written alone it holds only the
// fields it keeps.
struct UserChallengeDetails final {
    using UserChallengeBody = UserChallengeDetails_UserChallengeBody;
    using userchallengeleaderboard = UserChallengeDetails_userchallengeleaderboard;
    using PlayerInfo = UserChallengeDetails_PlayerInfo;
#define FIELDS(F)
    PROTO_RECORD(Schema, UserChallengeDetails, "UserChallengeDetails", FIELDS)
#undef FIELDS
};

struct UserChallengeList final {
#define FIELDS(F) F(1, challenges, Vec<UserChallengeDetails_UserChallengeBody>)
    PROTO_RECORD(Schema, UserChallengeList, "UserChallengeList", FIELDS)
#undef FIELDS
};

struct userchallengeleaderboard final {
#define FIELDS(F)        \
    F(1, player_id, I64) \
    F(2, score, I64)
    PROTO_RECORD(Schema, userchallengeleaderboard, "userchallengeleaderboard", FIELDS)
#undef FIELDS
};

struct UserChallengeLeaderboardResponse final {
#define FIELDS(F)                                     \
    F(1, leaderboards, Vec<userchallengeleaderboard>) \
    F(2, responseCode, I32)
    PROTO_RECORD(Schema, UserChallengeLeaderboardResponse, "UserChallengeLeaderboardResponse", FIELDS)
#undef FIELDS
};

struct LeaderboardUpdateResponse final {
#define FIELDS(F)                                                          \
    F(1, leaderboards, Vec<UserChallengeDetails_userchallengeleaderboard>) \
    F(2, responseCode, I32)                                                \
    F(3, shouldUploadReplay, Bool)
    PROTO_RECORD(Schema, LeaderboardUpdateResponse, "LeaderboardUpdateResponse", FIELDS)
#undef FIELDS
};

// A player's row; every field but leaderboardIndex is text. Not the backend's Lead::Leaderboard::Ranking,
// which numbers its scores otherwise.
struct UpdateLeadResponse_LeaderboardUpdate_Ranking final {
#define FIELDS(F)               \
    F(1, name, Str)             \
    F(2, playerId, Str)         \
    F(3, stars, Str)            \
    F(4, country, Str)          \
    F(5, score1, Str)           \
    F(6, leaderboardIndex, I32) \
    F(7, imageUrl, Str)         \
    F(8, score2, Str)           \
    F(9, score, Str)
    PROTO_RECORD(Schema, UpdateLeadResponse_LeaderboardUpdate_Ranking,
                 "UpdateLeadResponse::LeaderboardUpdate::Ranking", FIELDS)
#undef FIELDS
};

// The same fields as the backend's Lead::Leaderboard::Prize, in a record of its own.
struct UpdateLeadResponse_LeaderboardUpdate_Prize final {
#define FIELDS(F) LEAD_PRIZE_FIELDS(F)
    PROTO_RECORD(Schema, UpdateLeadResponse_LeaderboardUpdate_Prize,
                 "UpdateLeadResponse::LeaderboardUpdate::Prize", FIELDS)
#undef FIELDS
};

struct UpdateLeadResponse_LeaderboardUpdate final {
    using Ranking = UpdateLeadResponse_LeaderboardUpdate_Ranking;
    using Prize = UpdateLeadResponse_LeaderboardUpdate_Prize;
#define FIELDS(F)              \
    F(1, name, Str)            \
    F(2, player, Msg<Ranking>) \
    F(3, winnings, Msg<Prize>)
    PROTO_RECORD(Schema, UpdateLeadResponse_LeaderboardUpdate, "UpdateLeadResponse::LeaderboardUpdate",
                 FIELDS)
#undef FIELDS
};

// Two lists of the same record type, each filled from its own field number.
struct UpdateLeadResponse final {
    using LeaderboardUpdate = UpdateLeadResponse_LeaderboardUpdate;
#define FIELDS(F)                                     \
    F(1, responseCode, I32)                           \
    F(2, updatedLeaderboards, Vec<LeaderboardUpdate>) \
    F(3, lastPlaces, Vec<LeaderboardUpdate>)          \
    F(4, shouldUploadReplay, Bool)
    PROTO_RECORD(Schema, UpdateLeadResponse, "UpdateLeadResponse", FIELDS)
#undef FIELDS
};
