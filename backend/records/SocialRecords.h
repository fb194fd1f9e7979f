#pragma once
#include "savedata/records/CloudSyncData.h"
#include "savedata/records/ProtoRecord.h"

// The backend's answers to the social calls: the login with a social-network account, the player's
// social profile, friends' profiles with their saved files, and friends to invite. Response records:
// fields they do not declare are kept and written back. Strings without a "" default are null until set
// and written whenever set, "" included; each picture's is_silhouette is always written.

struct FBLogin final {
#define FIELDS(F)         \
    F(1, fbId, Req<NStr>) \
    F(2, pid, Req<NStr>)
    PROTO_RECORD(Schema, FBLogin, "FBLogin", FIELDS)
#undef FIELDS
};

// The only picture record that carries a size.
struct FBPlayerProfile_Picture_Data final {
#define FIELDS(F)                  \
    F(1, is_silhouette, Req<Bool>) \
    F(2, url, Req<NStr>)           \
    F(3, width, I32)               \
    F(4, height, I32)
    PROTO_RECORD(Schema, FBPlayerProfile_Picture_Data, "FBPlayerProfile::Picture::Data", FIELDS)
#undef FIELDS
};

struct FBPlayerProfile_Picture final {
    using Data = FBPlayerProfile_Picture_Data;
#define FIELDS(F) F(1, data, Msg<Data>)
    PROTO_RECORD(Schema, FBPlayerProfile_Picture, "FBPlayerProfile::Picture", FIELDS)
#undef FIELDS
};

struct FBPlayerProfile final {
    using Picture = FBPlayerProfile_Picture;
#define FIELDS(F)         \
    F(1, id, Req<NStr>)   \
    F(2, name, Req<NStr>) \
    F(3, picture, Msg<Picture>)
    PROTO_RECORD(Schema, FBPlayerProfile, "FBPlayerProfile", FIELDS)
#undef FIELDS
};

struct FriendsProfiles_FriendProfileData_Picture_Data final {
#define FIELDS(F)                  \
    F(1, is_silhouette, Req<Bool>) \
    F(2, url, Req<NStr>)
    PROTO_RECORD(Schema, FriendsProfiles_FriendProfileData_Picture_Data,
                 "FriendsProfiles::FriendProfileData::Picture::Data", FIELDS)
#undef FIELDS
};

struct FriendsProfiles_FriendProfileData_Picture final {
    using Data = FriendsProfiles_FriendProfileData_Picture_Data;
#define FIELDS(F) F(1, data, Msg<Data>)
    PROTO_RECORD(Schema, FriendsProfiles_FriendProfileData_Picture,
                 "FriendsProfiles::FriendProfileData::Picture", FIELDS)
#undef FIELDS
};

// One friend, with the friend's saved files in the cloud-save file record.
struct FriendsProfiles_FriendProfileData final {
    using Picture = FriendsProfiles_FriendProfileData_Picture;
#define FIELDS(F)               \
    F(1, id, Req<NStr>)         \
    F(2, name, Req<NStr>)       \
    F(3, picture, Msg<Picture>) \
    F(4, files, Vec<CloudSyncData_CloudSyncFile>)
    PROTO_RECORD(Schema, FriendsProfiles_FriendProfileData, "FriendsProfiles::FriendProfileData", FIELDS)
#undef FIELDS
};

struct FriendsProfiles final {
    using FriendProfileData = FriendsProfiles_FriendProfileData;
#define FIELDS(F)                                    \
    F(1, myId, Req<NStr>)                            \
    F(2, myName, Req<NStr>)                          \
    F(3, myPicture, Msg<FriendProfileData::Picture>) \
    F(4, profiles, Vec<FriendProfileData>)
    PROTO_RECORD(Schema, FriendsProfiles, "FriendsProfiles", FIELDS)
#undef FIELDS
};

struct InvitableFriends_InvitableFriend_Picture_Data final {
#define FIELDS(F)                  \
    F(1, is_silhouette, Req<Bool>) \
    F(2, url, Req<NStr>)
    PROTO_RECORD(Schema, InvitableFriends_InvitableFriend_Picture_Data,
                 "InvitableFriends::InvitableFriend::Picture::Data", FIELDS)
#undef FIELDS
};

struct InvitableFriends_InvitableFriend_Picture final {
    using Data = InvitableFriends_InvitableFriend_Picture_Data;
#define FIELDS(F) F(1, data, Msg<Data>)
    PROTO_RECORD(Schema, InvitableFriends_InvitableFriend_Picture,
                 "InvitableFriends::InvitableFriend::Picture", FIELDS)
#undef FIELDS
};

struct InvitableFriends_InvitableFriend final {
    using Picture = InvitableFriends_InvitableFriend_Picture;
#define FIELDS(F)         \
    F(1, id, Req<NStr>)   \
    F(2, name, Req<NStr>) \
    F(3, picture, Msg<Picture>)
    PROTO_RECORD(Schema, InvitableFriends_InvitableFriend, "InvitableFriends::InvitableFriend", FIELDS)
#undef FIELDS
};

struct InvitableFriends final {
    using InvitableFriend = InvitableFriends_InvitableFriend;
#define FIELDS(F) F(1, data, Vec<InvitableFriend>)
    PROTO_RECORD(Schema, InvitableFriends, "InvitableFriends", FIELDS)
#undef FIELDS
};
