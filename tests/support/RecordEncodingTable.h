#pragma once
// Tables of single-field record encodings: each row is a record, its expected bytes, and whether
// decoding those bytes must give the record (and the same bytes) back. And tables of re-encodings: bytes
// decoded as a record and encoded again, or refused.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "savedata/records/ProtoCodec.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/TestSupport.h"

namespace testsupport {

// The ten bytes of the varint of -1.
inline const std::string kMinusOne = "FF FF FF FF FF FF FF FF FF 01";

struct EncodingRow {
    std::string name;
    std::function<std::optional<std::string>()> encode;
    std::string hex;
    std::function<bool(const std::string&)> decodesBack;  // empty: encode-only row
};

// Through the codec directly, or (RegisteredRow) through the game's serializer, which finds the record in
// the registry and so keeps the codec's templates out of the test's translation unit.
template <class R, class Serializer = proto::DirectSerializer>
EncodingRow Row(std::string name, R record, std::string hex, bool roundTrip = true,
                Serializer serializer = {}) {
    EncodingRow row{
        std::move(name), [record, serializer] { return serializer.Encode(record); }, std::move(hex), {}};
    if (roundTrip) {
        row.decodesBack = [record, serializer](const std::string& bytes) {
            auto decoded = serializer.template Decode<R>(bytes);
            return decoded && *decoded == record && serializer.Encode(*decoded) == bytes;
        };
    }
    return row;
}

template <class R>
EncodingRow RegisteredRow(std::string name, R record, std::string hex, bool roundTrip = true) {
    return Row(std::move(name), std::move(record), std::move(hex), roundTrip, ProtoSerializer());
}

// A record with what `set` sets, everything else at its initial value.
template <class R, class F>
R With(F set) {
    R record;
    set(record);
    return record;
}

inline void ExpectEncodings(const std::vector<EncodingRow>& rows) {
    for (const EncodingRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto bytes = row.encode();
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(ToHex(*bytes), ToHex(FromHex(row.hex)));
        if (row.decodesBack) {
            EXPECT_TRUE(row.decodesBack(*bytes));
        }
    }
}

// Bytes (hex) decoded as a registered record and encoded again through the game's serializer: what comes
// out, or none when the decoding fails.
struct ReencodingRow {
    std::string name;
    std::function<std::optional<std::string>(const std::string&)> reencode;
    std::string in;
    std::optional<std::string> out;
};

template <class R>
ReencodingRow Reencoded(std::string name, std::string inHex, std::optional<std::string> outHex) {
    auto reencode = [](const std::string& bytes) -> std::optional<std::string> {
        const ProtoSerializer s;
        auto r = s.Decode<R>(bytes);
        if (!r) return std::nullopt;
        return s.Encode(*r);
    };
    return {std::move(name), reencode, std::move(inHex), std::move(outHex)};
}

template <class R>
ReencodingRow Undecodable(std::string name, std::string inHex) {
    return Reencoded<R>(std::move(name), std::move(inHex), std::nullopt);
}

inline void ExpectReencodings(const std::vector<ReencodingRow>& rows) {
    for (const ReencodingRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto out = row.reencode(FromHex(row.in));
        if (!row.out) {
            EXPECT_FALSE(out.has_value());
            continue;
        }
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(ToHex(*out), ToHex(FromHex(*row.out)));
    }
}

}  // namespace testsupport
