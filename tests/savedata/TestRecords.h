/*
 * Declares enums and record structs whose fields are written once, as a FIELDS list of number,
 * name and type, which PROTO_RECORD takes to build the struct's contents. Records nest by value
 * type, so the enums and inner records come before the ones that use them: Attr feeds Card, Card
 * feeds Deck, and Vec2 feeds Turn. The Types list at the end gathers the records and both enums
 * for code that handles them as a set.
 */
#pragma once
// Small records used only by the codec tests: one of each kind in both styles.
#include <cstdint>
#include <string>

#include "savedata/records/ProtoRecord.h"

namespace testrec {

PROTO_ENUM(Colour, "testrec::Colour", red, green, blue)
PROTO_ENUM(Handedness, "testrec::Handedness", RightHand, LeftHand)

// Annotated.
struct Attr final {
#define FIELDS(F)    \
    F(1, id, I32)    \
    F(2, level, F32) \
    F(3, weight, F64)
    // Has to expand while FIELDS is still defined; the #undef after it lets the next record reuse
    // the name.
    PROTO_RECORD(Annotated, Attr, "testrec::Card::Attr", FIELDS)
#undef FIELDS
};

// Attr lives at namespace scope, and the alias makes Card::Attr valid C++, in line with the
// registered name "testrec::Card::Attr".
struct Card final {
    using Attr = testrec::Attr;
#define FIELDS(F)              \
    F(1, id, NStr)             \
    F(2, level, I32)           \
    F(3, attrs, NVec<Attr>)    \
    F(4, isNew, Bool)          \
    F(5, colour, Enum<Colour>) \
    F(6, big, I64)
    PROTO_RECORD(Annotated, Card, "testrec::Card", FIELDS)
#undef FIELDS
};

struct Deck final {
    using Card = testrec::Card;
// The preprocessor doesn't group by angle brackets, so NVec<Card, true> reaches F as two
// arguments, four in all; whatever is passed as F must accept the extra one. Numbers may have
// gaps: here they jump from 10 to 51 and 200.
#define FIELDS(F)                    \
    F(1, owner, NStr)                \
    F(2, cards, NVec<Card>)          \
    F(3, main, Msg<Card>)            \
    F(4, tags, NVec<std::string>)    \
    F(5, colours, NVec<Colour>)      \
    F(6, weights, NVec<double>)      \
    F(7, counts, NVec<int32_t>)      \
    F(8, blob, NBytes)               \
    F(9, selected, NVec<Card, true>) \
    F(10, flags, NVec<bool>)         \
    F(51, hand, Enum<Handedness>)    \
    F(200, avatar, NStr)
    PROTO_RECORD(Annotated, Deck, "testrec::Deck", FIELDS)
#undef FIELDS
};

// Schema.
struct Vec2 final {
#define FIELDS(F) \
    F(1, x, F32)  \
    F(2, y, F32)
    PROTO_RECORD(Schema, Vec2, "testrec::Snooker::Vec2", FIELDS)
#undef FIELDS
};

struct SyncFile final {
#define FIELDS(F)            \
    F(1, key, Req<NStr>)     \
    F(2, revision, Req<I32>) \
    F(3, guid, Req<NStr>)    \
    F(4, data, Req<NStr>)
    PROTO_RECORD(Schema, SyncFile, "testrec::SyncData::SyncFile", FIELDS)
#undef FIELDS
};

struct SyncData final {
    using SyncFile = testrec::SyncFile;
#define FIELDS(F)              \
    F(1, files, Vec<SyncFile>) \
    F(2, snapshotId, I32)      \
    F(3, snapshotGUID, Str)
    PROTO_RECORD(Schema, SyncData, "testrec::SyncData", FIELDS)
#undef FIELDS
};

struct Turn final {
// In protobuf a field's key is its number shifted left by three plus the wire type, so 15 still
// fits one byte (120) while flags, at 16, starts at 128 and takes two.
#define FIELDS(F)                          \
    F(1, activePlayerServerId, I32Def<-1>) \
    F(2, aim, Msg<Vec2>)                   \
    F(3, foulReason, Str)                  \
    F(4, repositionType, I32Def<2>)        \
    F(5, touching, Vec<int32_t>)           \
    F(6, aimLengthMult, F32Def<1.0f>)      \
    F(7, data, NBytes)                     \
    F(8, amount, Req<F64>)                 \
    F(9, names, Vec<std::string>)          \
    F(10, colours, Vec<Colour>)            \
    F(11, stamp, I64Def<-1>)               \
    F(12, ratio, F64Def<0.5>)              \
    F(13, success, Req<Bool>)              \
    F(14, spin, Req<Msg<Vec2>>)            \
    F(15, colour, Enum<Colour>)            \
    F(16, flags, Vec<bool>)
    PROTO_RECORD(Schema, Turn, "testrec::Pool::Turn", FIELDS)
#undef FIELDS
};

struct Empty final {
// Expands to nothing, yet must exist because PROTO_RECORD is handed a list even for a record
// without fields.
#define FIELDS(F)
    PROTO_RECORD(Schema, Empty, "testrec::Empty", FIELDS)
#undef FIELDS
};

using Types = proto::TypeList<Attr, Card, Deck, Vec2, SyncFile, SyncData, Turn, Empty, Colour, Handedness>;

}  // namespace testrec
