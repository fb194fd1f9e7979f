#pragma once
#include "savedata/records/CloudSyncData.h"
#include "savedata/records/ProtoRecord.h"

// The per-file sync's bookkeeping ("cloudSyncInfo.bytes"), read and written through the plain storage only,
// so that writing it is never a local change. Save records: undeclared fields are dropped.

// One file the per-file sync knows. The server states keep the fields they do not declare.
struct CloudSyncInfo_CloudSyncFileInfo final {
#define FIELDS(F)                                               \
    F(1, filename, NStr)                                        \
    F(2, previousServerState, Msg<CloudSyncData_CloudSyncFile>) \
    F(3, serverState, Msg<CloudSyncData_CloudSyncFile>)         \
    F(4, localGuid, NStr)                                       \
    F(5, isInConflict, Bool)
    PROTO_RECORD(Annotated, CloudSyncInfo_CloudSyncFileInfo, "CloudSyncInfo::CloudSyncFileInfo", FIELDS)
#undef FIELDS
};

struct CloudSyncInfo final {
    using CloudSyncFileInfo = CloudSyncInfo_CloudSyncFileInfo;
#define FIELDS(F) F(1, files, NVec<CloudSyncFileInfo>)
    PROTO_RECORD(Annotated, CloudSyncInfo, "CloudSyncInfo", FIELDS)
#undef FIELDS
};
