#pragma once
#include "models/SnookerPromotions.h"
#include "savedata/records/ProtoRecord.h"

// The cue-sports title's persistent promotion state: one entry per promotion and the A/B buckets. Every
// record keeps the fields it does not declare. Reached only by type.
namespace Snooker {

// There is no field 2; the counters are 64-bit like the times.
struct InAppPromotionDAO_PromotionPersistentObject final {
#define FIELDS(F)                                               \
    F(1, promotionID, Str)                                      \
    F(3, ticksWhenFirstSeen, I64)                               \
    F(4, isSeen, Bool)                                          \
    F(5, promotionObject, Msg<InAppPromotionDB_InAppPromotion>) \
    F(6, isCurrentlyOnServer, Bool)                             \
    F(7, timestampWhenGotData, I64)                             \
    F(8, timestampWhenLastSeen, I64)                            \
    F(9, timestampWhenLastAutoPromote, I64)                     \
    F(10, timesCounterAutoPromotion, I64)                       \
    F(11, timesCounterSeen, I64)                                \
    F(12, timesCounterPurchase, I64)
    PROTO_RECORD(Schema, InAppPromotionDAO_PromotionPersistentObject,
                 "Snooker::InAppPromotionDAO::PromotionPersistentObject", FIELDS)
#undef FIELDS
};

struct InAppPromotionDAO_ABBucket final {
#define FIELDS(F)         \
    F(1, bucketName, Str) \
    F(2, bucketIndex, I32)
    PROTO_RECORD(Schema, InAppPromotionDAO_ABBucket, "Snooker::InAppPromotionDAO::ABBucket", FIELDS)
#undef FIELDS
};

struct InAppPromotionDAO final {
    using PromotionPersistentObject = InAppPromotionDAO_PromotionPersistentObject;
    using ABBucket = InAppPromotionDAO_ABBucket;
#define FIELDS(F)                                    \
    F(1, promotions, Vec<PromotionPersistentObject>) \
    F(2, lastRefreshTime, I64)                       \
    F(3, abBuckets, Vec<ABBucket>)
    PROTO_RECORD(Schema, InAppPromotionDAO, "Snooker::InAppPromotionDAO", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
