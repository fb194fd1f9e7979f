#pragma once
#include "savedata/records/ProtoRecord.h"

// The cloud-save payload of the backend's cloud-save calls: one entry per saved file, each with the
// file's bytes as Base64 text, and the snapshot's number and GUID. Network records: fields they do not
// declare are kept and written back.

// The strings are null until set and written whenever set, "" included; the revision is always written.
struct CloudSyncData_CloudSyncFile final {
#define FIELDS(F)            \
    F(1, key, Req<NStr>)     \
    F(2, revision, Req<I32>) \
    F(3, guid, Req<NStr>)    \
    F(4, data, Req<NStr>)
    PROTO_RECORD(Schema, CloudSyncData_CloudSyncFile, "CloudSyncData::CloudSyncFile", FIELDS)
#undef FIELDS
};

struct CloudSyncData final {
    using CloudSyncFile = CloudSyncData_CloudSyncFile;
#define FIELDS(F)                   \
    F(1, files, Vec<CloudSyncFile>) \
    F(2, snapshotId, I32)           \
    F(3, snapshotGUID, Str)
    PROTO_RECORD(Schema, CloudSyncData, "CloudSyncData", FIELDS)
#undef FIELDS
};
