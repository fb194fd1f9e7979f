#include "savedata/records/ProtoCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/savedata/TestRecords.h"
#include "tests/support/TestSupport.h"

using testsupport::FromHex;
using testsupport::ToHex;
using namespace testrec;

namespace {

const std::string N1 = "FF FF FF FF FF FF FF FF FF 01";

template <class R>
std::string Enc(const R& r) {
    auto bytes = proto::Encode(r);
    EXPECT_TRUE(bytes.has_value()) << R::proto_name;
    return bytes ? ToHex(*bytes) : "<failed>";
}

template <class R>
std::optional<R> Dec(const std::string& hex) {
    return proto::Decode<R>(FromHex(hex));
}

// Encodes to exactly `hex`, and the bytes decode back to an equal record.
template <class R>
void RoundTrip(const R& r, const std::string& hex) {
    EXPECT_EQ(Enc(r), ToHex(FromHex(hex))) << R::proto_name;
    auto back = Dec<R>(hex);
    ASSERT_TRUE(back.has_value()) << hex;
    EXPECT_EQ(*back, r) << hex;
}

}  // namespace

TEST(ProtoCodec, ByteExactEncodings) {
    RoundTrip(Deck{}, "");
    RoundTrip(Turn{}, "41 00 00 00 00 00 00 00 00 68 00");  // required scalars only
    RoundTrip(Card{.level = -1}, "10" + N1);
    RoundTrip(Card{.id = ""}, "0A 00");
    RoundTrip(Card{.id = "abc", .isNew = true}, "0A 03 61 62 63 20 01");
    RoundTrip(Card{.colour = Colour::blue}, "28 02");
    RoundTrip(Card{.big = -2}, "30 FE FF FF FF FF FF FF FF FF 01");
    RoundTrip(Attr{.level = 1.5f}, "15 00 00 C0 3F");
    RoundTrip(Attr{.weight = 1.5}, "19 00 00 00 00 00 00 F8 3F");
    RoundTrip(Deck{.main = Card{}}, "1A 00");
    RoundTrip(Deck{.cards = std::vector<Card>{{}, {.level = 1}}}, "12 00 12 02 10 01");
    RoundTrip(Deck{.tags = std::vector<std::string>{"x", "", "y"}}, "22 01 78 22 00 22 01 79");
    RoundTrip(Deck{.colours = std::vector<Colour>{Colour::blue, Colour::red}}, "28 02 28 00");
    RoundTrip(Deck{.weights = std::vector<double>{0.0, 1.5}},
              "31 00 00 00 00 00 00 00 00 31 00 00 00 00 00 00 F8 3F");
    RoundTrip(Deck{.flags = std::vector<bool>{true, false, true}}, "50 01 50 00 50 01");
    RoundTrip(Turn{.flags = {false, true}}, "41 00 00 00 00 00 00 00 00 68 00 80 01 00 80 01 01");
    RoundTrip(Deck{.blob = ""}, "42 00");
    RoundTrip(Deck{.hand = Handedness::LeftHand}, "98 03 01");
    RoundTrip(Deck{.avatar = "a"}, "C2 0C 01 61");
    RoundTrip(SyncFile{}, "10 00");
    RoundTrip(SyncFile{.guid = "", .data = ""}, "10 00 1A 00 22 00");
    RoundTrip(SyncData{.snapshotGUID = ""}, "");
    RoundTrip(SyncData{.files = {SyncFile{}}}, "0A 02 10 00");

    // A nested block longer than 127 bytes takes a two-byte length.
    Deck big{.main = Card{.id = std::string(200, 'a')}};
    EXPECT_EQ(Enc(big).substr(0, 17), "1A CB 01 0A C8 01");
    EXPECT_EQ(*Dec<Deck>(Enc(big)), big);
}

TEST(ProtoCodec, DefaultsAndPresenceInBothStyles) {
    // Annotated: null and empty differ, lists and nested records are absent until read.
    auto fresh = Dec<Deck>("");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->owner || fresh->cards || fresh->main || fresh->tags || fresh->blob);
    ASSERT_TRUE(fresh->selected);  // the list that the constructor makes
    EXPECT_TRUE(fresh->selected->empty());
    EXPECT_EQ(Enc(Deck{.cards = std::vector<Card>{}}), "");  // empty list writes nothing ...
    EXPECT_FALSE(Dec<Deck>("")->cards);                      // ... and reads back as null

    // Schema: constructor defaults, optional "" not written, required always or when present.
    Turn t;
    EXPECT_EQ(t.activePlayerServerId, -1);
    EXPECT_EQ(t.repositionType, 2);
    EXPECT_EQ(t.aimLengthMult, 1.0f);
    EXPECT_EQ(t.stamp, -1);
    EXPECT_EQ(t.ratio, 0.5);
    t.activePlayerServerId = 0;
    t.repositionType = 0;
    t.aimLengthMult = 0.0f;
    t.foulReason = "";
    EXPECT_EQ(Enc(t), ToHex(FromHex("08 00 20 00 35 00 00 00 00 41 00 00 00 00 00 00 00 00 68 00")));
    auto zero = Dec<Turn>("");
    EXPECT_EQ(zero->activePlayerServerId, -1);
    EXPECT_EQ(zero->aimLengthMult, 1.0f);
    EXPECT_EQ(Enc(Turn{.spin = Vec2{}}), ToHex(FromHex("41 00 00 00 00 00 00 00 00 68 00 72 00")));

    // -0.0 is not written and reads back as +0.0; NaN is written.
    EXPECT_EQ(Enc(Attr{.level = -0.0f}), "");
    EXPECT_EQ(Enc(Attr{.level = std::numeric_limits<float>::quiet_NaN()}), "15 00 00 C0 7F");
    EXPECT_TRUE(std::isnan(Dec<Attr>("15 00 00 C0 7F")->level));
    EXPECT_FALSE(std::signbit(Dec<Attr>("")->level));
}

TEST(ProtoCodec, EnumerationsOutsideTheirMembersFail) {
    EXPECT_FALSE(proto::Encode(Card{.colour = Colour(3)}));
    EXPECT_FALSE(proto::Encode(Card{.colour = Colour(-1)}));
    EXPECT_FALSE(proto::Encode(Deck{.colours = std::vector<Colour>{Colour::red, Colour(7)}}));
    EXPECT_FALSE(proto::Encode(Turn{.colour = Colour(5)}));
    EXPECT_FALSE(Dec<Card>("28 03"));
    EXPECT_FALSE(Dec<Card>("28" + N1));
    EXPECT_FALSE(Dec<Deck>("28 00 28 03"));
    EXPECT_FALSE(Dec<Deck>("2A 01 03"));
    EXPECT_FALSE(Dec<Deck>("12 02 28 05"));  // inside a nested record: the whole decode fails
    EXPECT_EQ(Dec<Card>("28 02")->colour, Colour::blue);
}

TEST(ProtoCodec, MergeRules) {
    // A later scalar wins; a nested record that occurs twice merges.
    auto d = Dec<Deck>("1A 04 10 01 20 01 1A 02 10 05 0A 01 61 0A 01 62");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->owner, "b");
    EXPECT_EQ(d->main, (Card{.level = 5, .isNew = true}));
    // List elements of one field arriving in several runs are appended in order, each a new record.
    auto l = Dec<Deck>("12 02 10 01 0A 01 61 12 02 10 02");
    EXPECT_EQ(l->cards, (std::vector<Card>{{.level = 1}, {.level = 2}}));
    // Runs of every kind of list, interrupted again and again, and under a two-byte field header.
    std::string runs;
    std::vector<Card> cards;
    std::vector<std::string> tags;
    std::vector<int32_t> counts;
    std::vector<double> weights;
    for (int i = 0; i < 300; ++i) {
        int n = 1 + i % 3;
        for (int k = 0; k < n; ++k) {
            cards.push_back({.level = i});
            tags.push_back(std::string(size_t(i % 20), 't'));
            counts.push_back(i * 1000 - 7);
            weights.push_back(i + 0.5);
            runs += ToHex(*proto::Encode(Deck{.cards = std::vector<Card>{cards.back()}}));
        }
        for (int k = 0; k < n; ++k)
            runs += ToHex(*proto::Encode(Deck{.tags = std::vector<std::string>{tags[tags.size() - n + k]}}));
        for (int k = 0; k < n; ++k)
            runs +=
                ToHex(*proto::Encode(Deck{.counts = std::vector<int32_t>{counts[counts.size() - n + k]}}));
        for (int k = 0; k < n; ++k)
            runs +=
                ToHex(*proto::Encode(Deck{.weights = std::vector<double>{weights[weights.size() - n + k]}}));
        runs += "C2 0C 01 61";  // the avatar, field 200, between the runs
    }
    auto r = Dec<Deck>(runs);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cards, cards);
    EXPECT_EQ(r->tags, tags);
    EXPECT_EQ(r->counts, counts);
    EXPECT_EQ(r->weights, weights);
    EXPECT_EQ(r->avatar, "a");
    EXPECT_EQ(Dec<Turn>("4A 01 61 4A 00 4A 02 62 63")->names, (std::vector<std::string>{"a", "", "bc"}));
    EXPECT_EQ(Dec<Turn>("80 01 01 80 01 00 80 01 01")->flags, (std::vector<bool>{true, false, true}));
    // Byte arrays concatenate; an empty occurrence makes an absent array empty.
    EXPECT_EQ(Dec<Deck>("42 02 41 42 42 01 43")->blob, "ABC");
    EXPECT_EQ(Dec<Deck>("42 00")->blob, "");
    EXPECT_EQ(Dec<Turn>("3A 01 41 3A 00")->data, "A");
    // Packed scalar lists are accepted, also after plain elements, and written back unpacked.
    auto p = Dec<Deck>("38 03 3A 02 00 07 38 05");
    EXPECT_EQ(p->counts, (std::vector<int32_t>{3, 0, 7, 5}));
    EXPECT_EQ(Enc(*p), "38 03 38 00 38 07 38 05");
    EXPECT_EQ(Dec<Deck>("32 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F8 3F")->weights,
              (std::vector<double>{0.0, 1.5}));
    EXPECT_EQ(Dec<Deck>("2A 02 02 01")->colours, (std::vector<Colour>{Colour::blue, Colour::green}));
    EXPECT_FALSE(Dec<Deck>("3A 00")->counts);  // an empty packed block leaves an absent list absent
    EXPECT_EQ(Dec<Turn>("2A 03 02 00 02")->touching, (std::vector<int32_t>{2, 0, 2}));
    auto b = Dec<Deck>("50 01 52 02 00 01 50 00");
    EXPECT_EQ(b->flags, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Enc(*b), "50 01 50 00 50 01 50 00");
    EXPECT_EQ(Dec<Turn>("82 01 03 01 01 00")->flags, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Dec<Deck>("52 02 01 02"));  // only 0 and 1 are booleans, packed or not
    EXPECT_FALSE(Dec<Deck>("50 02"));
}

TEST(ProtoCodec, UndeclaredFieldsKeptBySchemaRecordsDroppedByAnnotated) {
    auto v = Dec<Vec2>("98 06 05 0D 00 00 80 3F");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->x, 1.0f);
    EXPECT_EQ(Enc(*v), "0D 00 00 80 3F 98 06 05");
    // Every wire type is kept: fixed64, length-delimited, fixed32, groups with content.
    const std::string all = "11 01 02 03 04 05 06 07 08 1A 02 61 62 25 01 02 03 04 2B 08 01 2C 7B 7C";
    EXPECT_EQ(Enc(*Dec<Empty>(all)), ToHex(FromHex(all)));
    // A minimal re-emission of an over-long varint is the same 64-bit value.
    EXPECT_EQ(Enc(*Dec<Empty>("08 81 00")), "08 01");
    // Kept after the declared fields, also inside a list element.
    auto s = Dec<SyncData>("0A 04 10 01 28 07 3A 01 41 10 03");
    ASSERT_TRUE(s) << "nested";
    EXPECT_EQ(Enc(*s), "0A 04 10 01 28 07 10 03 3A 01 41");

    auto c = Dec<Card>("98 06 05");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, Card{});
    EXPECT_EQ(Enc(*c), "");
    EXPECT_EQ(Enc(*Dec<Card>("7B 7C 10 01")), "10 01");
}

TEST(ProtoCodec, WireLevelReading) {
    struct Case {
        std::string hex;
        bool ok;
        std::function<void(const Card&)> check = nullptr;
    };
    const std::vector<Case> cases = {
        {"00", false},                                // tag 0
        {"02 00", false},                             // field 0
        {"16", false},                                // wire type 6
        {"0F", false},                                // wire type 7
        {"0C", false},                                // end-group outside a group
        {"10 85 80 80 80 80 00", false},              // six-byte varint for int32
        {"10 80 80 80 80 10", false},                 // 2^32
        {"10 FF FF FF FF FF FF FF FF 7F", false},     // nine bytes
        {"10 FF FF FF FF FF FF FF 7F", false},        // eight bytes
        {"10 FF FF FF FF FF FF FF FF FF 7F", false},  // ten bytes, not a sign-extended int32
        {"10 80 80 80 80 F8 FF FF FF FF 01", true,    // INT32_MIN, sign-extended
         [](const Card& c) { EXPECT_EQ(c.level, std::numeric_limits<int32_t>::min()); }},
        {"10 FF FF FF FF 0F", true, [](const Card& c) { EXPECT_EQ(c.level, -1); }},
        {"10" + N1, true, [](const Card& c) { EXPECT_EQ(c.level, -1); }},
        {"15 FF FF FF FF", true, [](const Card& c) { EXPECT_EQ(c.level, -1); }},  // fixed32
        {"11 FF FF FF FF FF FF FF FF", true, [](const Card& c) { EXPECT_EQ(c.level, -1); }},
        {"11 00 00 00 80 00 00 00 00", false},  // fixed64 beyond int32
        {"20 02", false},                       // bool 2
        {"20 81 00", true, [](const Card& c) { EXPECT_TRUE(c.isNew); }},
        {"20 80 80 80 80 10", false},
        {"25 01 00 00 00", true, [](const Card& c) { EXPECT_TRUE(c.isNew); }},
        {"0A 05 61", false},        // length past the end
        {"12 00", false},           // int32 sent length-delimited
        {"0D 00 00 00 00", false},  // string sent as fixed32
        {"0A", false},              // ends inside the field
        {"10", false},
        {"10 FF", false},
        {"1A 02 08", false},  // nested element ends early
        {"1A 00 10 01", true, [](const Card& c) { EXPECT_EQ(c.attrs->size(), 1u); }},
        {"1A 09 11 00 00 00 00 00 00 F8 3F", true,
         [](const Card& c) { EXPECT_EQ((*c.attrs)[0].level, 1.5f); }},  // float from fixed64
        {"1A 09 11 1D 4A 9C F4 87 82 07 48", false},                    // 1e39 overflows a float
        {"1A 09 11 00 00 00 00 00 00 F0 7F", true,
         [](const Card& c) { EXPECT_TRUE(std::isinf((*c.attrs)[0].level)); }},
        {"1A 05 1D 00 00 C0 3F", true, [](const Card& c) { EXPECT_EQ((*c.attrs)[0].weight, 1.5); }},
        {"30 81 80 80 80 80 80 80 80 80 80 01", false},  // eleven-byte varint for int64
        // Long varints with more input after them, and cut short at the end of the input.
        {"10" + N1 + " 20 01", true, [](const Card& c) { EXPECT_TRUE(c.level == -1 && c.isNew); }},
        {"30 FF FF FF FF FF FF FF FF 7F 20 01", true,
         [](const Card& c) { EXPECT_EQ(c.big, std::numeric_limits<int64_t>::max()); }},
        {"30 80 80 80 80 80 80 80 80 80 01 20 01", true,
         [](const Card& c) { EXPECT_EQ(c.big, std::numeric_limits<int64_t>::min()); }},
        {"30 80 80 80 80 80 80 80 80 80 02 20 01", false},  // the tenth byte carries more than bit 63
        {"30 FF FF FF FF FF FF FF FF", false},
        {"1A 03 0D 00 00", false},  // a fixed32 cut short by the end of its record
        {"35 FE FF FF FF", true, [](const Card& c) { EXPECT_EQ(c.big, -2); }},
        {"1B 08 01 1C", true, [](const Card& c) { EXPECT_EQ((*c.attrs)[0].id, 1); }},  // group form
        {"1B 08 01 24", false},  // group closed with another number
        {"1B 08 01", false},     // group never closed
    };
    for (const auto& c : cases) {
        auto card = Dec<Card>(c.hex);
        EXPECT_EQ(card.has_value(), c.ok) << c.hex;
        if (card && c.check) c.check(*card);
    }
    // The inner record claims 10 bytes inside a 4-byte card: refused, not clamped to the parent.
    EXPECT_FALSE(Dec<Deck>("12 04 1A 0A 08 01"));
    // A record list in group form.
    auto d = Dec<Deck>("13 0A 01 61 14");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cards->at(0).id, "a");
}

TEST(ProtoCodec, HostileInputFailsWithoutCrashOrLargeAllocation) {
    std::string deep;  // nested cards through Deck.main -> Card.attrs is bounded by the types ...
    for (int i = 0; i < 10000; ++i) deep += "\x7B";  // ... so unknown groups are what nests deeply
    EXPECT_FALSE(proto::Decode<Card>(deep));
    EXPECT_FALSE(proto::Decode<Vec2>(deep));
    std::string deepClosed = std::string(200, '\x7B') + std::string(200, '\x7C');
    EXPECT_FALSE(proto::Decode<Vec2>(deepClosed));
    EXPECT_FALSE(proto::Decode<Card>(deepClosed));
    std::string ok = std::string(50, '\x7B') + std::string(50, '\x7C');
    EXPECT_EQ(proto::Encode(*proto::Decode<Vec2>(ok)), ok);

    std::string deepGroups;  // declared groups nested through a list of records
    for (int i = 0; i < 10000; ++i) deepGroups += "\x13";
    EXPECT_FALSE(proto::Decode<Deck>(deepGroups));

    EXPECT_FALSE(Dec<Deck>("0A 80 80 80 80 08"));        // string length 2^31
    EXPECT_FALSE(Dec<Deck>("0A FF FF FF FF 07"));        // string length 2^31 - 1
    EXPECT_FALSE(Dec<Deck>("12 FF FF FF FF 07 08 01"));  // nested length 2^31 - 1
    EXPECT_FALSE(Dec<Deck>("3A FF FF FF FF 07 01"));     // packed length
    EXPECT_FALSE(Dec<Vec2>("1A 80 80 80 80 08"));        // kept field's length
    EXPECT_FALSE(Dec<Vec2>("1A FF FF FF FF FF FF FF FF FF 01"));
    EXPECT_FALSE(Dec<Deck>("42 FF FF FF FF FF FF FF FF FF 01"));
    EXPECT_FALSE(Dec<Card>("10 FF FF FF FF FF FF FF FF FF FF 01"));  // 11-byte varint
    EXPECT_FALSE(Dec<Vec2>("18 FF FF FF FF FF FF FF FF FF FF 01"));
    EXPECT_FALSE(Dec<Card>("10 FF FF"));  // truncated varint
    EXPECT_FALSE(Dec<Card>("FF"));        // truncated tag

    // A long list of records encoded in two bytes each stays within the decode's budget.
    std::string many;
    for (int i = 0; i < 200000; ++i) many += std::string("\x12\x00", 2);
    auto d = proto::Decode<Deck>(many);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cards->size(), 200000u);
}

TEST(ProtoCodec, LoneEnumerations) {
    std::string out;
    EXPECT_TRUE(proto::EncodeEnumTo(Colour::red, out));
    EXPECT_EQ(ToHex(out), "08 00");
    out.clear();
    EXPECT_FALSE(proto::EncodeEnumTo(Colour(3), out));
    auto dec = [](const std::string& hex) { return proto::DecodeEnum<Colour>(FromHex(hex)); };
    EXPECT_EQ(dec("08 01"), Colour::green);
    EXPECT_EQ(dec(""), Colour::red);
    EXPECT_EQ(dec("10 05 08 02"), Colour::blue);
    EXPECT_FALSE(dec("08 03"));
    EXPECT_FALSE(dec("0A 00"));
    EXPECT_FALSE(dec("00"));
}

// Mutated encodings never crash, and whatever decodes re-encodes stably.
TEST(ProtoCodec, MutatedInputDecodesSafelyAndStably) {
    Deck d;
    d.owner = "owner";
    d.cards = std::vector<Card>{{.id = "a", .level = -3, .attrs = std::vector<Attr>{{2, 1.5f, 2.5}}}, {}};
    d.main = Card{.colour = Colour::green};
    d.tags = std::vector<std::string>{"t", ""};
    d.counts = std::vector<int32_t>{1, -1};
    d.blob = "xy";
    const std::string seeds[] = {*proto::Encode(d), FromHex("0D 00 00 80 3F 98 06 05 2B 08 01 2C 7B 7C"),
                                 *proto::Encode(Turn{.touching = {1, 2}, .names = {"n"}, .spin = Vec2{}})};
    uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t(state >> 33);
    };
    int decoded = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string b = seeds[i % 3];
        for (int k = 0, n = 1 + int(next() % 4); k < n; ++k) {
            uint32_t op = next() % 3;
            if (op == 0 && !b.empty()) b[next() % b.size()] = char(next());
            if (op == 1 && !b.empty()) b.erase(next() % b.size(), 1 + next() % 3);
            if (op == 2) b.insert(b.begin() + long(next() % (b.size() + 1)), char(next()));
        }
        auto check = [&](auto tag) {
            using R = decltype(tag);
            auto r = proto::Decode<R>(b);
            if (!r) return;
            ++decoded;
            auto once = proto::Encode(*r);
            ASSERT_TRUE(once) << ToHex(b);
            auto again = proto::Decode<R>(*once);
            ASSERT_TRUE(again) << ToHex(b);
            EXPECT_EQ(proto::Encode(*again), once) << ToHex(b);
        };
        check(Deck{});
        check(Turn{});
        check(Vec2{});
    }
    EXPECT_GT(decoded, 100);
}
