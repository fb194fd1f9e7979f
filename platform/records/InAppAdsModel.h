#pragma once
#include "savedata/records/ProtoRecord.h"

// The list of ads inside a cross-promotion bundle (the bundle's ".bytes" entry, or the built-in asset).

// What a tap on an ad opens: the advertised app's store page, or the publisher's.
PROTO_ENUM(ActionLinkType, "ActionLinkType", AppLink, PublisherLink)

// One icon of the ad panel.
struct AdConfigModel final {
#define FIELDS(F)                        \
    F(1, actionLink, NStr)               \
    F(2, linkType, Enum<ActionLinkType>) \
    F(3, iconImage, NStr)                \
    F(4, badgeImage, NStr)               \
    F(5, weight, F32)                    \
    F(6, minWeight, F32)                 \
    F(7, impressionsToMinWeight, I32)    \
    F(8, clicksToMinWeight, I32)         \
    F(9, groupIndex, I32)
    PROTO_RECORD(Annotated, AdConfigModel, "AdConfigModel", FIELDS)
#undef FIELDS
};

// One full-screen message ad.
struct MessageAdConfigModel final {
#define FIELDS(F)                         \
    F(1, actionLink, NStr)                \
    F(2, linkType, Enum<ActionLinkType>)  \
    F(3, iconImage, NStr)                 \
    F(4, screenshotImage, NStr)           \
    F(5, minVersion, I32)                 \
    F(6, playedGamesBeforeShow, I32)      \
    F(7, maxNumShows, I32)                \
    F(8, playedGamesBeforeShowAgain, I32) \
    F(9, adUID, NStr)                     \
    F(10, title, NStr)                    \
    F(11, subtitle, NStr)                 \
    F(12, message, NStr)
    PROTO_RECORD(Annotated, MessageAdConfigModel, "MessageAdConfigModel", FIELDS)
#undef FIELDS
};

struct InAppAdsModel final {
#define FIELDS(F)                       \
    F(1, adConfig, NVec<AdConfigModel>) \
    F(2, secondsTillPoll, I64)          \
    F(3, serverURL, NStr)               \
    F(4, campaignName, NStr)            \
    F(5, columnsTip, I32)               \
    F(6, adMessageConfig, NVec<MessageAdConfigModel>)
    PROTO_RECORD(Annotated, InAppAdsModel, "InAppAdsModel", FIELDS)
#undef FIELDS
};
