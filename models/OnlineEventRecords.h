#pragma once
#include "backend/records/LeaderboardRecords.h"
#include "savedata/records/ProtoRecord.h"

// Online events of other titles with their panels, messages and leaderboards, a list of promotions, and
// a social-network plugin's answer to a callback. Reached only by type. All but the promotions keep
// fields they do not declare, each in the record that held it.

struct OnlineEvent_DataPoint final {
#define FIELDS(F)   \
    F(1, name, Str) \
    F(2, data_string, Str)
    PROTO_RECORD(Schema, OnlineEvent_DataPoint, "OnlineEvent::DataPoint", FIELDS)
#undef FIELDS
};

// One button of a panel, despite the name.
struct OnlineEvent_ButtonList final {
#define FIELDS(F)   \
    F(1, text, Str) \
    F(2, url, Str)
    PROTO_RECORD(Schema, OnlineEvent_ButtonList, "OnlineEvent::ButtonList", FIELDS)
#undef FIELDS
};

struct OnlineEvent_InfoPanel final {
    using ButtonList = OnlineEvent_ButtonList;
#define FIELDS(F)       \
    F(1, imageUrl, Str) \
    F(2, title, Str)    \
    F(3, footer, Str)   \
    F(4, main, Str)     \
    F(5, buttonList, Vec<ButtonList>)
    PROTO_RECORD(Schema, OnlineEvent_InfoPanel, "OnlineEvent::InfoPanel", FIELDS)
#undef FIELDS
};

struct OnlineEvent_EventMessage final {
#define FIELDS(F)                    \
    F(1, sender_image, Str)          \
    F(2, promoted_player_image, Str) \
    F(3, promoted_player_name, Str)  \
    F(4, title, Str)                 \
    F(5, open_link, Str)             \
    F(6, message, Str)
    PROTO_RECORD(Schema, OnlineEvent_EventMessage, "OnlineEvent::EventMessage", FIELDS)
#undef FIELDS
};

struct OnlineEvent final {
    using DataPoint = OnlineEvent_DataPoint;
    using InfoPanel = OnlineEvent_InfoPanel;
    using ButtonList = OnlineEvent_ButtonList;
    using EventMessage = OnlineEvent_EventMessage;
#define FIELDS(F)                 \
    F(1, startTimeTimestamp, I64) \
    F(2, endTimeTimestamp, I64)   \
    F(3, name, Str)               \
    F(4, eventId, Str)            \
    F(5, min_client_version, I32) \
    F(6, data, Vec<DataPoint>)    \
    F(7, imageUrl, Str)           \
    F(8, description, Str)        \
    F(9, panel, Vec<InfoPanel>)   \
    F(10, messages, Vec<EventMessage>)
    PROTO_RECORD(Schema, OnlineEvent, "OnlineEvent", FIELDS)
#undef FIELDS
};

struct OnlineEventsList final {
#define FIELDS(F)                  \
    F(1, serverTimeTimestamp, I64) \
    F(2, eventsList, Vec<OnlineEvent>)
    PROTO_RECORD(Schema, OnlineEventsList, "OnlineEventsList", FIELDS)
#undef FIELDS
};

struct OnlineEventMessageList final {
#define FIELDS(F) F(1, messages, Vec<OnlineEvent_EventMessage>)
    PROTO_RECORD(Schema, OnlineEventMessageList, "OnlineEventMessageList", FIELDS)
#undef FIELDS
};

// The leaderboards of one event, in the backend's leaderboard records.
struct EventLeads final {
#define FIELDS(F)                                               \
    F(1, competitionIndex, I32)                                 \
    F(2, endTimestamp, I64)                                     \
    F(3, startTimestamp, I64)                                   \
    F(4, segmentedLeaderboards, Vec<Lead_SegmentedLeaderboard>) \
    F(5, nonSegmentedLeaderboards, Vec<Lead_Leaderboard>)       \
    F(6, eventId, Str)
    PROTO_RECORD(Schema, EventLeads, "EventLeads", FIELDS)
#undef FIELDS
};

// Declares nothing: it writes nothing and drops whatever it reads.
struct Promotions_Promotion final {
#define FIELDS(F)
    PROTO_RECORD(Annotated, Promotions_Promotion, "Promotions::Promotion", FIELDS)
#undef FIELDS
};

struct Promotions final {
    using Promotion = Promotions_Promotion;
#define FIELDS(F) F(1, promotions, NVec<Promotion>)
    PROTO_RECORD(Annotated, Promotions, "Promotions", FIELDS)
#undef FIELDS
};

namespace FBModels {

// callbackHandle and status are null until set and written whenever set; data and error default to "".
struct Response final {
#define FIELDS(F)                   \
    F(1, callbackHandle, Req<NStr>) \
    F(2, status, Req<NStr>)         \
    F(3, data, Str)                 \
    F(4, error, Str)
    PROTO_RECORD(Schema, Response, "FBModels::Response", FIELDS)
#undef FIELDS
};

}  // namespace FBModels
