/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit number and splitting
 * it into four 6-bit values, or the reverse. The vector overloads wrap the string ones, so the
 * format's rules live in one Encode and one Decode.
 */
#include "savedata/records/Base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time. Characters outside it, "=" included, map to -1, which
// Decode relies on to reject them.
constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> v{};
    for (auto& x : v) x = -1;
    for (int i = 0; i < 64; ++i) v[uint8_t(kAlphabet[i])] = int8_t(i);
    return v;
}
constexpr auto kValues = MakeValues();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The uint8_t casts stop a signed char above 0x7F from spreading its sign bits. "Man"
        // packs to 0x4D616E, splits into 19, 22, 5, 46 and gives "TWFu".
        uint32_t n =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest) {
        // Missing bytes count as zero: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::DecodeBytes(std::string_view text) {
    std::optional<std::string> bytes = Decode(text);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // Empty text passes and yields an empty string, not none.
    if (text.size() % 4) return std::nullopt;
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t chars = last ? 4 - pad : 4;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            int v = 0;
            if (k < chars) {
                v = kValues[uint8_t(text[i + k])];
                if (v < 0) return std::nullopt;  // also a "=" before the end
            }
            n = n << 6 | uint32_t(v);
        }
        out += char(n >> 16);
        if (chars == 2) {
            // Only the top byte is real here. "TR==" leaves 0x1000 below it and is refused, while
            // "TQ==" leaves 0.
            if (n & 0xFFFF) return std::nullopt;
            continue;
        }
        out += char((n >> 8) & 0xFF);
        if (chars == 3) {
            if (n & 0xFF) return std::nullopt;
            continue;
        }
        out += char(n & 0xFF);
    }
    return out;
}
