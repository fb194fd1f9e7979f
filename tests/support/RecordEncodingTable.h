#pragma once
// Tables of single-field record encodings: each row is a record, its expected bytes, and whether
// decoding those bytes must give the record (and the same bytes) back. And tables of re-encodings: bytes
// decoded as a record and encoded again, or refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
    std::shared_ptr<const void> subject;  // the record and its serializer
    std::optional<std::string> (*encode)(const void* subject);
    std::string hex;
    bool (*decodesBack)(const void* subject, const std::string& bytes);  // null: encode-only row
};

// A row's record with the serializer it goes through. The rows hold them behind plain function pointers:
// a table of many record types then compiles a few small functions per type.
template <class R, class Serializer>
struct RowSubject {
    R record;
    Serializer serializer;

    static std::optional<std::string> Encode(const void* subject) {
        const auto& s = *static_cast<const RowSubject*>(subject);
        return s.serializer.Encode(s.record);
    }
    static bool DecodesBack(const void* subject, const std::string& bytes) {
        const auto& s = *static_cast<const RowSubject*>(subject);
        auto decoded = s.serializer.template Decode<R>(bytes);
        return decoded && *decoded == s.record && s.serializer.Encode(*decoded) == bytes;
    }
};

// Through the codec directly, or (RegisteredRow) through the game's serializer, which finds the record in
// the registry and so keeps the codec's templates out of the test's translation unit.
template <class R, class Serializer = proto::DirectSerializer>
EncodingRow Row(std::string name, R record, std::string hex, bool roundTrip = true,
                Serializer serializer = {}) {
    using Subject = RowSubject<R, Serializer>;
    return {std::move(name),
            std::make_shared<const Subject>(Subject{std::move(record), std::move(serializer)}),
            &Subject::Encode, std::move(hex), roundTrip ? &Subject::DecodesBack : nullptr};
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
        auto bytes = row.encode(row.subject.get());
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(ToHex(*bytes), ToHex(FromHex(row.hex)));
        if (row.decodesBack) {
            EXPECT_TRUE(row.decodesBack(row.subject.get(), *bytes));
        }
    }
}

// Bytes (hex) decoded as a registered record and encoded again through the game's serializer: what comes
// out, or none when the decoding fails.
struct ReencodingRow {
    std::string name;
    std::optional<std::string> (*reencode)(const std::string&);
    std::string in;
    std::optional<std::string> out;
};

template <class R>
std::optional<std::string> ReencodedBy(const std::string& bytes) {
    const ProtoSerializer s;
    auto r = s.Decode<R>(bytes);
    if (!r) return std::nullopt;
    return s.Encode(*r);
}

template <class R>
ReencodingRow Reencoded(std::string name, std::string inHex, std::optional<std::string> outHex) {
    return {std::move(name), &ReencodedBy<R>, std::move(inHex), std::move(outHex)};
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
