/*
 * Checks that one PROTO_RECORD field list gives a struct its members, their starting values and a
 * tuple of field descriptors. The static_assert lines make a wrong descriptor or a missing trait
 * stop the build, while the runtime checks look at default-constructed objects.
 */
#include "savedata/records/ProtoRecord.h"

#include <gtest/gtest.h>

namespace decltest {

PROTO_ENUM(Colour, "decltest::Colour", red, green, blue)

struct Inner final {
#define FIELDS(F)    \
    F(1, id, NStr)   \
    F(2, level, I32) \
    F(3, colour, Enum<Colour>)
    PROTO_RECORD(Annotated, Inner, "decltest::Inner", FIELDS)
#undef FIELDS
};

struct Outer final {
    using Item = Inner;
// The second argument of NVec picks the starting state: items begins without a value, while made
// begins as a list that is present but empty.
#define FIELDS(F)                \
    F(1, items, NVec<Item>)      \
    F(2, made, NVec<Item, true>) \
    F(3, main, Msg<Item>)
    PROTO_RECORD(Annotated, Outer, "decltest::Outer", FIELDS)
#undef FIELDS
};

struct Message final {
#define FIELDS(F)              \
    F(1, playerId, I32Def<-1>) \
    F(2, text, Str)            \
    F(3, handle, Req<NStr>)    \
    F(4, revision, Req<I32>)   \
    F(5, mult, F32Def<1.0f>)   \
    F(6, list, Vec<int32_t>)
    PROTO_RECORD(Schema, Message, "decltest::Message", FIELDS)
#undef FIELDS
};

struct Empty final {
// An empty list must still expand to a valid record, one whose descriptor tuple has size 0.
#define FIELDS(F)
    PROTO_RECORD(Schema, Empty, "decltest::Empty", FIELDS)
#undef FIELDS
};

TEST(ProtoRecord, DeclarationsGiveMembersDefaultsAndDescriptors) {
    static_assert(proto::Record<Inner> && proto::Record<Outer> && proto::Record<Message>);
    static_assert(proto::RegisteredEnum<Colour>);
    static_assert(proto_enum_info(Colour{}).count == 3);
    static_assert(std::tuple_size_v<decltype(Outer::proto_fields())> == 3);
    // Tuple positions count from zero and field numbers come from the declaration, so position 2
    // holds field number 3, handle.
    static_assert(std::get<2>(Message::proto_fields()).number == 3);

    Outer outer;
    EXPECT_FALSE(outer.items.has_value());
    ASSERT_TRUE(outer.made.has_value());
    EXPECT_TRUE(outer.made->empty());
    EXPECT_FALSE(outer.main.has_value());

    Message message;
    EXPECT_EQ(message.playerId, -1);
    EXPECT_EQ(message.text, "");
    EXPECT_FALSE(message.handle.has_value());
    EXPECT_EQ(message.mult, 1.0f);
    EXPECT_TRUE(message.extensionObject.empty());
    EXPECT_EQ(std::get<1>(Message::proto_fields()).name, "text");
    EXPECT_EQ(message, Message{});
    static_assert(std::tuple_size_v<decltype(Empty::proto_fields())> == 0);
    static_assert(decltype(Message::proto_field_list())::size == 6);
    static_assert(Message::proto_field_names()[5] == "list");
}

}  // namespace decltest
