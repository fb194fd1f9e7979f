#pragma once
#include "backend/records/LeaderboardRecords.h"
#include "savedata/records/ProtoRecord.h"

// The backend's inbox answers: the player's messages with their attachments (ServerMessages) and the
// application and event messages (MessageList). Response records: fields they do not declare are kept
// and written back. Strings without a "" default are null until set and written whenever set.

// One argument of an action; any of the four may be used.
struct ServerMessages_QZServerMessage_Attachment_Params final {
#define FIELDS(F)        \
    F(1, stringArg, Str) \
    F(2, intArg, I32)    \
    F(3, floatArg, F32)  \
    F(4, boolArg, Bool)
    PROTO_RECORD(Schema, ServerMessages_QZServerMessage_Attachment_Params,
                 "ServerMessages::QZServerMessage::Attachment::Params", FIELDS)
#undef FIELDS
};

// One action a message carries, handed to the inbox handler chosen by functionKey.
struct ServerMessages_QZServerMessage_Attachment final {
    using Params = ServerMessages_QZServerMessage_Attachment_Params;
#define FIELDS(F)                \
    F(1, functionKey, Req<NStr>) \
    F(2, args, Vec<Params>)
    PROTO_RECORD(Schema, ServerMessages_QZServerMessage_Attachment,
                 "ServerMessages::QZServerMessage::Attachment", FIELDS)
#undef FIELDS
};

struct ServerMessages_QZServerMessage_Sender final {
#define FIELDS(F)         \
    F(1, name, Req<NStr>) \
    F(2, FBId, Str)
    PROTO_RECORD(Schema, ServerMessages_QZServerMessage_Sender, "ServerMessages::QZServerMessage::Sender",
                 FIELDS)
#undef FIELDS
};

struct ServerMessages_QZServerMessage final {
    using Sender = ServerMessages_QZServerMessage_Sender;
    using Attachment = ServerMessages_QZServerMessage_Attachment;
#define FIELDS(F)                      \
    F(1, title, Req<NStr>)             \
    F(2, message, Req<NStr>)           \
    F(3, type, Req<NStr>)              \
    F(4, sender, Msg<Sender>)          \
    F(5, imageUrl, Str)                \
    F(6, attachments, Vec<Attachment>) \
    F(7, requestId, Req<NStr>)
    PROTO_RECORD(Schema, ServerMessages_QZServerMessage, "ServerMessages::QZServerMessage", FIELDS)
#undef FIELDS
};

struct ServerMessages final {
    using QZServerMessage = ServerMessages_QZServerMessage;
#define FIELDS(F) F(1, messages, Vec<QZServerMessage>)
    PROTO_RECORD(Schema, ServerMessages, "ServerMessages", FIELDS)
#undef FIELDS
};

// There is no field 1.
struct MessageDetails_MessageBody final {
#define FIELDS(F)   \
    F(2, data, Str) \
    F(3, message, Str)
    PROTO_RECORD(Schema, MessageDetails_MessageBody, "MessageDetails::MessageBody", FIELDS)
#undef FIELDS
};

struct MessageDetails_MessageAttachment final {
#define FIELDS(F) F(1, attachment, Str)
    PROTO_RECORD(Schema, MessageDetails_MessageAttachment, "MessageDetails::MessageAttachment", FIELDS)
#undef FIELDS
};

// One application or event message; there is no field 3, sender is an id and attachments one record.
struct MessageDetails_MessagePoint final {
#define FIELDS(F)                                             \
    F(1, message_id, I64)                                     \
    F(2, sender, I64)                                         \
    F(4, player_id, I64)                                      \
    F(5, send_date_old, I64)                                  \
    F(6, app, Str)                                            \
    F(7, is_read, Bool)                                       \
    F(8, message_body, Msg<MessageDetails_MessageBody>)       \
    F(9, external_id, I64)                                    \
    F(10, external_id_type, Str)                              \
    F(11, external_index, I64)                                \
    F(12, attachments, Msg<MessageDetails_MessageAttachment>) \
    F(13, title, Str)                                         \
    F(14, sender_img, Str)                                    \
    F(15, rank_obj, Msg<Lead_Leaderboard_Ranking>)            \
    F(16, send_date, Str)
    PROTO_RECORD(Schema, MessageDetails_MessagePoint, "MessageDetails::MessagePoint", FIELDS)
#undef FIELDS
};

// No fields of its own: written alone it holds only the fields it keeps.
struct MessageDetails final {
    using MessagePoint = MessageDetails_MessagePoint;
    using MessageBody = MessageDetails_MessageBody;
    using MessageAttachment = MessageDetails_MessageAttachment;
#define FIELDS(F)
    PROTO_RECORD(Schema, MessageDetails, "MessageDetails", FIELDS)
#undef FIELDS
};

struct MessageList final {
#define FIELDS(F) F(1, messages, Vec<MessageDetails_MessagePoint>)
    PROTO_RECORD(Schema, MessageList, "MessageList", FIELDS)
#undef FIELDS
};
