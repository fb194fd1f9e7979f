#pragma once
#include "savedata/records/ProtoRecord.h"

// One store purchase kept in the player record (list field 43); written by sibling titles only.
struct InAppPurchaseDAO final {
#define FIELDS(F)                    \
    F(1, coins, I32)                 \
    F(2, purchasedSomething, Bool)   \
    F(3, productId, NStr)            \
    F(4, timeUtc, I64)               \
    F(5, receipt, NStr)              \
    F(6, tag, NStr)
    PROTO_RECORD(Annotated, InAppPurchaseDAO, "InAppPurchaseDAO", FIELDS)
#undef FIELDS
};
