// Hostile input as a peer or a server could send it: refused cleanly or decoded exactly, and never more
// heap than the decoder's bound (savedata/ProtoCodec.h, DecodeHeapLimit).
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "models/MultiplayerStats.h"
#include "savedata/records/LeagueDAO.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/savedata/TestRecords.h"
#include "tests/support/HeapCounter.h"
#include "tests/support/TestSupport.h"

using testsupport::FromHex;
using namespace testrec;

// Rows pair hex bytes with the outcome the decoder must give. A field header is a varint holding
// the field number times 8 plus the wire type, so 90 80 80 80 00 is an over-long spelling of 0x10:
// field 2, wire type 0.
TEST(ProtoCodecHostile, FieldHeadersAndFloatRounding) {
    struct Case {
        const char* what;
        std::function<bool()> decodes;
        bool ok;
    };
    // With a null check the row asks only whether the bytes decode. The closures capture by copy
    // because they run later, from the loop below.
    auto card = [](const char* hex, std::function<bool(const Card&)> check = nullptr) {
        return [=] {
            auto c = proto::Decode<Card>(FromHex(hex));
            return c && (!check || check(*c));
        };
    };
    // 0x11 is field 2 sent as fixed64, so the decoder has to narrow a double to the float level.
    auto attr = [](const char* hex, float expected) {
        return [=] {
            auto a = proto::Decode<Attr>(FromHex(hex));
            return a && a->level == expected;
        };
    };
    auto levelIs = [](int32_t level) { return [=](const Card& c) { return c.level == level; }; };
    // In the fifth header byte, 0x10 shifted left by 28 is 2^32, one past a 32-bit header. The
    // largest float is 0x47EFFFFFE0000000 as a double; up to 0x47EFFFFFEFFFFFFF it rounds back to
    // that float, while 0x47EFFFFFF0000000 is a tie that goes to infinity.
    const Case cases[] = {
        {"five-byte header", card("90 80 80 80 00 01", levelIs(1)), true},
        {"five-byte header above 32 bits", card("90 80 80 80 10 01"), false},
        {"six-byte header", card("90 80 80 80 80 00 01"), false},
        {"ten-byte header", card("90 80 80 80 80 80 80 80 80 00 01"), false},
        {"ten-byte header of an undeclared field",
         [] { return proto::Decode<Vec2>(FromHex("F8 80 80 80 80 80 80 80 80 00 01")).has_value(); }, false},
        {"header above 32 bits inside an undeclared group", card("7B F8 80 80 80 10 01 7C"), false},
        {"the largest float as a double", attr("11 00 00 00 E0 FF FF EF 47", FLT_MAX), true},
        {"just above it", attr("11 01 00 00 E0 FF FF EF 47", FLT_MAX), true},
        {"just below the midpoint to infinity", attr("11 FF FF FF EF FF FF EF 47", FLT_MAX), true},
        {"negative, just above", attr("11 01 00 00 E0 FF FF EF C7", -FLT_MAX), true},
        {"the midpoint, which rounds to infinity", attr("11 00 00 00 F0 FF FF EF 47", FLT_MAX), false},
        {"negative midpoint", attr("11 00 00 00 F0 FF FF EF C7", -FLT_MAX), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.decodes(), c.ok) << c.what;
}

// Many empty records in a list: each costs its whole type while the input pays two or three bytes.
TEST(ProtoCodecHostile, ListsOfEmptyRecordsStayWithinTheHeapBound) {
    auto repeat = [](const std::string& hex, size_t times) {
        std::string one = FromHex(hex), all;
        all.reserve(one.size() * times);
        for (size_t i = 0; i < times; ++i) all += one;
        return all;
    };
    struct Case {
        const char* what;
        std::string input;
        std::function<void(const std::string&)> decode;
    };
    // The argument serves only to name the record type, since a lambda here takes no explicit
    // template argument.
    auto decode = [](auto tag) {
        using R = decltype(tag);
        // The result is dropped because a refusal is as acceptable as a decoded list; only the
        // heap peak counts.
        return [](const std::string& bytes) { (void)ProtoSerializer().Decode<R>(bytes); };
    };
    // The byte totals follow from the element: 0A 00 is field 1 with length 0, so 5,000,000 of
    // them make 10 MB. DA 02 is a two-byte header, 346 = 43 * 8 + 2, hence three bytes for each
    // purchase.
    const Case cases[] = {
        {"10 MB of league members", repeat("0A 00", 5'000'000), decode(LeagueDAO{})},
        {"3.3 million purchases in the player record", repeat("DA 02 00", 3'300'000), decode(PlayerModel{})},
        {"5 million online game records", repeat("22 00", 5'000'000), decode(MultiplayerStats{})},
        {"800 KB of online game records", repeat("22 00", 400'000), decode(MultiplayerStats{})},
    };
    for (const auto& c : cases) {
        // The inputs were built with the table, so the measured span covers the decode and not
        // their construction.
        size_t peak = testsupport::PeakHeapDuring([&] { c.decode(c.input); });
        EXPECT_LE(int64_t(peak), proto::DecodeHeapLimit(c.input.size())) << c.what;
    }
    // Within the bound, such a list still decodes.
    auto members = ProtoSerializer().Decode<LeagueDAO>(repeat("0A 00", 100'000));
    ASSERT_TRUE(members);
    EXPECT_EQ(members->participants->size(), 100'000u);
}
