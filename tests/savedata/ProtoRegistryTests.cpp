/*
 * Exercises the type registry and two users of it: the serializer, which reaches a type's codec
 * through its position in the registry, and the assembly, which prints the registered records as
 * message text. The expected bytes are written as hex, so a change of the wire format shows up
 * directly. The record structs declared here add names that differ only in case and one type that
 * is deliberately left out of the registry.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "savedata/records/ProtoAssembly.h"
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/savedata/TestRecords.h"
#include "tests/support/TestSupport.h"

using testsupport::FromHex;
using testsupport::ToHex;
using namespace testrec;

namespace {

namespace zz {
// Together with Upper this gives two full names that are equal when case is ignored, so the sort
// needs a fixed order for the tie: "testrec::Apple" comes before "testrec::apple".
struct Lower final {
#define FIELDS(F) F(1, a, I32)
    PROTO_RECORD(Annotated, Lower, "testrec::apple", FIELDS)
#undef FIELDS
};
struct Upper final {
#define FIELDS(F) F(1, a, I32)
    PROTO_RECORD(Annotated, Upper, "testrec::Apple", FIELDS)
#undef FIELDS
};
// Declared like the others but not listed in TestRegistry, which makes it the example of an
// unregistered type.
struct Stray final {
#define FIELDS(F) F(1, a, I32)
    PROTO_RECORD(Annotated, Stray, "testrec::Stray", FIELDS)
#undef FIELDS
};
}  // namespace zz

const proto::Registry& TestRegistry() {
    // Listed twice on purpose: a type in two lists gets one entry.
    static const proto::Registry r =
        proto::MakeRegistry(proto::Concat<Types, proto::TypeList<zz::Lower, zz::Upper, Card>>{});
    return r;
}

}  // namespace

TEST(ProtoRegistry, OrdersTypesCaseInsensitivelyByFullNameOnce) {
    std::vector<std::string> names;
    for (const auto& e : TestRegistry().Entries()) names.emplace_back(e.fullName);
    const std::vector<std::string> expected = {
        "testrec::Apple",      "testrec::apple",         "testrec::Card",     "testrec::Card::Attr",
        "testrec::Colour",     "testrec::Deck",          "testrec::Empty",    "testrec::Handedness",
        "testrec::Pool::Turn", "testrec::Snooker::Vec2", "testrec::SyncData", "testrec::SyncData::SyncFile"};
    EXPECT_EQ(names, expected);

    ProtoSerializer s(TestRegistry());
    // A key is the type's position in the sorted names above, so adding a type to the registry
    // shifts the keys of those sorted after it. An unregistered type such as int gives -1.
    EXPECT_EQ(s.GetKeyImpl<zz::Upper>(), 0);
    EXPECT_EQ(s.GetKeyImpl<Card>(), 2);
    EXPECT_EQ(s.GetKeyImpl<Colour>(), 4);
    EXPECT_EQ(s.GetKeyImpl<int>(), -1);
    EXPECT_EQ(s.knownTypes().size(), expected.size());
}

TEST(ProtoRegistry, SerializerEntryPointsAndTypeErasedCalls) {
    ProtoSerializer s(TestRegistry());
    // Tag 10 is field 2 with wire type 0. A negative int32 is sign-extended to 64 bits before it
    // is written as a varint, so -1 takes ten bytes.
    EXPECT_EQ(ToHex(*s.Encode(Card{.level = -1})), "10 FF FF FF FF FF FF FF FF FF 01");
    EXPECT_EQ(s.Decode<Card>(FromHex("0A 01 61"))->id, "a");
    // Tag 28 is field 5, colour, and 7 is not a declared Colour. An undeclared enum number fails
    // the whole decode instead of being skipped.
    EXPECT_FALSE(s.Decode<Card>(FromHex("28 07")));

    // A type without an entry fails both ways.
    engine::Log::Capture log;
    EXPECT_FALSE(s.Encode(zz::Stray{}));
    EXPECT_TRUE(log.Contains("The record type testrec::Stray is not registered"));
    EXPECT_FALSE(s.Decode<zz::Stray>(""));
    EXPECT_FALSE(ProtoSerializer().Encode(Card{}));  // not a game type

    std::string out;
    EXPECT_TRUE(s.Serialize(s.GetKeyImpl<Card>(), std::any(Card{.isNew = true}), out));
    EXPECT_EQ(ToHex(out), "20 01");
    out.clear();
    EXPECT_FALSE(s.Serialize(s.GetKeyImpl<Card>(), std::any(Deck{}), out));  // exact type only
    // 99 lies beyond the twelve entries. Neither this call nor the one with the wrong type may
    // leave bytes in out.
    EXPECT_FALSE(s.Serialize(99, std::any(Card{}), out));
    EXPECT_TRUE(out.empty());
    // An enum passed on its own is written as field 1, and it is written even when its value is 0,
    // unlike a record member at its default.
    EXPECT_TRUE(s.Serialize(s.GetKeyImpl<Colour>(), std::any(Colour::red), out));
    EXPECT_EQ(ToHex(out), "08 00");
    out.clear();
    EXPECT_FALSE(s.Serialize(s.GetKeyImpl<Colour>(), std::any(Colour(3)), out));

    // The bytes are merged into the record passed in: level keeps its 4 because the input holds
    // only field 4, isNew.
    auto merged = s.Deserialize(s.GetKeyImpl<Card>(), std::any(Card{.level = 4}), FromHex("20 01"));
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(std::any_cast<Card>(merged), (Card{.level = 4, .isNew = true}));
    // An enum does not merge: empty input gives the zero value, red, and the blue passed in is
    // dropped.
    EXPECT_EQ(std::any_cast<Colour>(s.Deserialize(s.GetKeyImpl<Colour>(), std::any(Colour::blue), "")),
              Colour::red);
    EXPECT_EQ(std::any_cast<Colour>(s.Deserialize(s.GetKeyImpl<Colour>(), {}, FromHex("08 01"))),
              Colour::green);
    EXPECT_FALSE(s.Deserialize(s.GetKeyImpl<Colour>(), {}, FromHex("08 05")).has_value());
    EXPECT_FALSE(s.Deserialize(-1, {}, "").has_value());
}

TEST(ProtoAssembly, WritesOneMessageBlockPerRecord) {
    using OrvaneGames::ProtoConversion::ProtoAssembly;
    using OrvaneGames::ProtoConversion::ProtoClass;
    ProtoAssembly empty;
    EXPECT_EQ(empty.GetProtoFileContent(), "");

    ProtoAssembly a;
    a.FillAllClassesFrom(TestRegistry());
    // The registry has twelve entries, and the two enums, Colour and Handedness, are left out.
    // Records keep the registry's order, so index 2 is Card.
    ASSERT_EQ(a.classes.size(), 10u);  // records only
    const ProtoClass& card = a.classes[2];
    EXPECT_EQ(card.protoType, "Card");
    // The enum member colour appears as int32, since this text names no enum types.
    EXPECT_EQ(card.GetProtoMessage(a),
              "message Card {\n"
              "\toptional string id = 1;\n"
              "\toptional int32 level = 2;\n"
              "\trepeated Attr attrs = 3;\n"
              "\toptional bool isNew = 4;\n"
              "\toptional int32 colour = 5;\n"
              "\toptional int64 big = 6;\n"
              "}\n");
    // Points into a.classes and is used again further down, so the vector must not change in
    // between.
    const ProtoClass* turn = nullptr;
    for (const auto& c : a.classes)
        if (c.protoType == "Turn") turn = &c;
    ASSERT_TRUE(turn);
    std::string text = turn->GetProtoMessage(a);
    EXPECT_NE(text.find("\toptional int32 activePlayerServerId = 1 [default = -1];\n"), std::string::npos);
    EXPECT_NE(text.find("\toptional float aimLengthMult = 6 [default = 1];\n"), std::string::npos);
    EXPECT_NE(text.find("\trepeated string names = 9;\n"), std::string::npos);

    // A reserved field is written behind two slashes; an empty default gives no suffix.
    ProtoClass sample(proto::detail::Describe<Turn>());
    sample.protoType = "Sample";
    sample.fields.resize(2);
    sample.fields[0].name = "coins";
    sample.fields[0].annotation.defaultValue = "5";
    sample.fields[1].name = "names";
    sample.fields[1].annotation.reserved = true;
    sample.fields[1].annotation.defaultValue = "";
    sample.fields[1].annotation.protoIndex = 2;
    // Index 8 is the names field of Turn, number 9, whose type makes the line read "repeated
    // string".
    sample.fields[1].nativeType = turn->fields[8].nativeType;
    EXPECT_EQ(sample.GetProtoMessage(a),
              "message Sample {\n"
              "\toptional int32 coins = 1 [default = 5];\n"
              "\t//repeated string names = 2; reserved space!\n"
              "}\n");
    ProtoClass none(proto::detail::Describe<Empty>());
    EXPECT_EQ(none.GetProtoMessage(a), "message Empty {\n}\n");
    EXPECT_EQ(a.GetProtoFileContent().substr(0, 15), "message Apple {");
}
