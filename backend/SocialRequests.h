#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/ProtoRequest.h"
#include "backend/records/SocialRecords.h"

// The social calls: friends to invite, friends who play, and friends' profiles with their saved files.
// Signed GETs that take the player id; the entry points set the memory cache of the two friends lists.

// "facebook/getInvitableFriends"; fetches `pagesToFetch` pages of the social network's list.
class QZServerRequestsBackend::FacebookInviteFriends : public ProtoRequestPid<InvitableFriends> {
public:
    FacebookInviteFriends();

    std::string app;
    std::string pid;
    int32_t pagesToFetch = 2;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// "facebook/getPlayingFriends".
class QZServerRequestsBackend::FacebookPlayingFriends : public ProtoRequestPid<InvitableFriends> {
public:
    FacebookPlayingFriends();

    std::string app;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// "cs/getProfiles": the friends' profiles with the saved files named in `files`, one "filename" pair each.
class QZServerRequestsBackend::QZServerGetFriendProfiles : public ProtoRequestPid<FriendsProfiles> {
public:
    explicit QZServerGetFriendProfiles(std::vector<std::string> files);

    std::string app;
    std::string pid;
    std::vector<std::string> files;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};
