#pragma once
#include "savedata/records/ProtoRecord.h"

// The ad log ("AdLog.bytes"): how often each cross-promotion ad was shown and clicked. A save record that
// travels with the cloud copy.

// One ad, under its key: the action link of a panel ad, the id of a message ad.
struct AdLogModel final {
#define FIELDS(F)           \
    F(1, adLink, NStr)      \
    F(2, timesShown, I32)   \
    F(3, timesClicked, I32) \
    F(4, gamesPlayedWhenLastClick, I32)
    PROTO_RECORD(Annotated, AdLogModel, "AdLogModel", FIELDS)
#undef FIELDS
};

struct InAppAdsLogModel final {
#define FIELDS(F)                                      \
    F(1, adLog, NVec<AdLogModel>)                      \
    F(2, lastSuccessfullsuccessPollUnixTimestamp, I64) \
    F(3, lastInterstitialClick, I32)
    PROTO_RECORD(Annotated, InAppAdsLogModel, "InAppAdsLogModel", FIELDS)
#undef FIELDS
};
