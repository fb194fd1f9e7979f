#pragma once
#include "backend/records/LeaderboardRecords.h"
#include "savedata/records/ProtoRecord.h"

// The backend layer's own files: the prize store ("winningsDao.bytes"), the two request caches
// ("requestFileCache.bytes", "imageCache.bytes"), the layer's state ("backendStorage.bytes") and the
// login with the match service ("l.byte"). Save records: the constructor sets nothing and fields they do
// not declare are dropped, but the Lead and CombinationLeads kept in the prize store keep theirs.

// The prizes of the last finished competition until they are paid: one of the two leaderboard forms.
struct WinningsDAO final {
#define FIELDS(F)                 \
    F(1, winningsLead, Msg<Lead>) \
    F(2, ackReceived, Bool)       \
    F(3, combWinningsLead, Msg<CombinationLeads>)
    PROTO_RECORD(Annotated, WinningsDAO, "WinningsDAO", FIELDS)
#undef FIELDS
};

// One cached response. bytesString: Base64 of the cached bytes. ticksToExpire: the absolute expiry time
// in 100 ns ticks since 1 January of the year 1, local time.
struct RequestCache_Request final {
#define FIELDS(F)           \
    F(1, key, NStr)         \
    F(2, bytesString, NStr) \
    F(3, ticksToExpire, I64)
    PROTO_RECORD(Annotated, RequestCache_Request, "RequestCache::Request", FIELDS)
#undef FIELDS
};

// The entries in the order first stored; a cache with none reads back without a list.
struct RequestCache final {
    using Request = RequestCache_Request;
#define FIELDS(F) F(1, requests, NVec<Request>)
    PROTO_RECORD(Annotated, RequestCache, "RequestCache", FIELDS)
#undef FIELDS
};

// The last backend player id received, used when a fresh request for it fails.
struct RequestsBackendStorage final {
#define FIELDS(F) F(1, lastKnownPid, NStr)
    PROTO_RECORD(Annotated, RequestsBackendStorage, "RequestsBackendStorage", FIELDS)
#undef FIELDS
};

// The login with the match service. It holds tokens: its owner keeps the file in protected storage.
struct QZUserLogin final {
#define FIELDS(F)            \
    F(1, deviceId, NStr)     \
    F(2, refreshToken, NStr) \
    F(3, accessToken, NStr)  \
    F(4, userId, NStr)
    PROTO_RECORD(Annotated, QZUserLogin, "QZUserLogin", FIELDS)
#undef FIELDS
};
