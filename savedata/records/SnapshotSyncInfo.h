#pragma once
#include "savedata/records/ProtoRecord.h"

// The snapshot sync's state ("snapshotSync.bytes"), read and written through the plain storage only, so
// that writing it is never a local change. A save record: undeclared fields are dropped.
struct SnapshotSyncInfo final {
#define FIELDS(F)                        \
    F(1, localSnapVersion, I32)          \
    F(2, localGuid, NStr)                \
    F(3, serverSnapSentVersion, I32)     \
    F(4, serverSentGuid, NStr)           \
    F(5, serverSnapAcceptedVersion, I32) \
    F(6, serverAcceptedGuid, NStr)
    PROTO_RECORD(Annotated, SnapshotSyncInfo, "SnapshotSyncInfo", FIELDS)
#undef FIELDS
};
