/*
 * Gathers the record types of the included headers into four compile-time lists and joins them as
 * the type list of the backend folder. Nothing here runs or holds state. Nested records are listed
 * beside the records that hold them, as RequestCache_Request is beside RequestCache, so a new
 * nested record needs its own entry. CloudSyncData_CloudSyncFile, which a friend's profile holds,
 * comes from the savedata headers and is not listed here.
 */
#pragma once
// Records of the backend's answers and of its own files, registered with the record serializer. Each
// family keeps its own list; add a family by adding its list to the Concat below.
#include "backend/records/BackendStorageRecords.h"
#include "backend/records/InboxRecords.h"
#include "backend/records/LeaderboardRecords.h"
#include "backend/records/PositionRecords.h"
#include "backend/records/ResponseRecords.h"
#include "backend/records/SocialRecords.h"
#include "savedata/records/ProtoRecord.h"

namespace backend_types {

using LeaderboardRecords =
    proto::TypeList<Lead, CombinationLeads, Lead_Leaderboard, Lead_SegmentedLeaderboard,
                    Lead_SegmentedLeaderboard_RankRange, Lead_SegmentedLeaderboard_RankRange_Prizes,
                    Lead_Leaderboard_Ranking, Lead_Leaderboard_Prize, PlayerPositions,
                    PlayerPositions_PlayerPosition, PlayerPositions_PlayerPosition_LeadPosition>;

using ResponseAndPositionRecords =
    proto::TypeList<Pid, StatusMessage, CompetitionMessage, CurrencyExchange, Positions, Position,
                    Position_positionData, Position_PositionDataValue>;

using StorageRecords =
    proto::TypeList<WinningsDAO, RequestCache, RequestCache_Request, RequestsBackendStorage, QZUserLogin>;

using SocialAndInboxRecords = proto::TypeList<
    FBLogin, FBPlayerProfile, FBPlayerProfile_Picture, FBPlayerProfile_Picture_Data, FriendsProfiles,
    FriendsProfiles_FriendProfileData, FriendsProfiles_FriendProfileData_Picture,
    FriendsProfiles_FriendProfileData_Picture_Data, InvitableFriends, InvitableFriends_InvitableFriend,
    InvitableFriends_InvitableFriend_Picture, InvitableFriends_InvitableFriend_Picture_Data, ServerMessages,
    ServerMessages_QZServerMessage, ServerMessages_QZServerMessage_Sender,
    ServerMessages_QZServerMessage_Attachment, ServerMessages_QZServerMessage_Attachment_Params,
    MessageDetails, MessageDetails_MessagePoint, MessageDetails_MessageBody, MessageDetails_MessageAttachment,
    MessageList>;

}  // namespace backend_types

// Stands outside backend_types because a proto template can be specialized only in proto or a
// namespace around it. Code that uses FolderTypes for this folder must see this specialization
// first: declaring it after a use that instantiates the template makes the program ill-formed.
template <>
struct proto::FolderTypes<proto::Folder::backend> {
    using type = proto::Concat<backend_types::LeaderboardRecords, backend_types::ResponseAndPositionRecords,
                               backend_types::StorageRecords, backend_types::SocialAndInboxRecords>;
};
