#pragma once
#include <string_view>

#include "savedata/records/ProtoRecord.h"

// The owned items ("playerInventory.bytes"). An item is owned when an entry with its key exists.
struct OwnedItemDAO final {
#define FIELDS(F)               \
    F(1, name, NStr)            \
    F(2, purchaseTime, I64)     \
    F(3, lastCheckTime, I64)    \
    F(4, timeLeft, I64)         \
    F(5, totalDuration, I64)    \
    F(6, count, I64)
    PROTO_RECORD(Annotated, OwnedItemDAO, "OwnedItemDAO", FIELDS)
#undef FIELDS
};

// Same shape as OwnedItemDAO; written by sibling titles only.
struct UsedItemDAO final {
#define FIELDS(F)               \
    F(1, name, NStr)            \
    F(2, purchaseTime, I64)     \
    F(3, lastCheckTime, I64)    \
    F(4, timeLeft, I64)         \
    F(5, totalDuration, I64)    \
    F(6, count, I64)
    PROTO_RECORD(Annotated, UsedItemDAO, "UsedItemDAO", FIELDS)
#undef FIELDS
};

struct OwnedItemsDAO final {
    static constexpr std::string_view FileName = "playerInventory.bytes";
#define FIELDS(F)                     \
    F(1, ownedItems, NVec<OwnedItemDAO>) \
    F(2, usedItems, NVec<UsedItemDAO>)
    PROTO_RECORD(Annotated, OwnedItemsDAO, "OwnedItemsDAO", FIELDS)
#undef FIELDS
};
