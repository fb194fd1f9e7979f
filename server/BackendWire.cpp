/*
 * Decodes query values and Base64, computes digests and random hexadecimal text, and writes and
 * reads protobuf-style fields. The functions keep no state between calls. The field writers each
 * return one complete field, so a record is made by joining their results, and a nested one by
 * passing such a string to TextField. On the reading side malformed input gives nullopt rather
 * than an exception, and ReadFields walks a record with one shared position that ReadVarint moves
 * forward.
 */
#include "server/BackendWire.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace backendserver::wire {

// "%41" becomes "A"; a '+' stays a plus and is not turned into a space.
std::optional<std::string> PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // The length is tested before the two digits are read, and both are known to be
        // hexadecimal by the time stoi sees them, so it can't throw.
        if (i + 2 >= text.size() || !std::isxdigit(uint8_t(text[i + 1])) ||
            !std::isxdigit(uint8_t(text[i + 2])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// Names are compared as sent, without decoding, and the first match wins. In "p?a=1&b", "b" gives
// an empty string, while a broken escape in the matching value gives nullopt, just like an absent
// name.
std::optional<std::string> QueryValue(const std::string& target, const std::string& name) {
    size_t query = target.find('?');
    if (query == std::string::npos) return std::nullopt;
    size_t at = query + 1;
    while (at <= target.size()) {
        size_t end = target.find('&', at);
        if (end == std::string::npos) end = target.size();
        std::string pair = target.substr(at, end - at);
        size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name)
            return equals == std::string::npos ? std::string() : PercentDecode(pair.substr(equals + 1));
        at = end + 1;
    }
    return std::nullopt;
}

std::string Base64(const std::string& bytes) {
    // Four characters for each started group of three bytes: 4 bytes need 8. EVP_EncodeBlock also
    // writes a closing NUL, which lands on the string's own terminator and is not in the returned
    // count.
    std::string encoded(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    encoded.resize(size_t(written));
    return encoded;
}

std::optional<std::string> DecodeBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" reports 3, and taking off the two '='
    // leaves the single byte "A".
    size_t padding = text.size() >= 2 ? size_t(text.end()[-1] == '=') + size_t(text.end()[-2] == '=') : 0;
    out.resize(size_t(written) - padding);
    return out;
}

// Encodes the raw 32 digest bytes, not their hexadecimal form, which gives 44 characters.
std::string Sha256Base64(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    return Base64(std::string(reinterpret_cast<const char*>(digest), length));
}

std::string RandomHex(size_t count) {
    unsigned char bytes[16];
    if (count > sizeof bytes || RAND_bytes(bytes, int(count)) != 1)
        throw std::runtime_error("no random bytes");
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

// Seven bits a byte, lowest first, with the high bit set on all but the last: 300 becomes AC 02,
// and 0 is one zero byte.
std::string Varint(uint64_t value) {
    std::string out;
    for (; value >= 0x80; value >>= 7) out += char((value & 0x7F) | 0x80);
    return out + char(value);
}

// The tag is written as a single byte, here and in the writers below, so field numbers must be 1
// to 15; 16 << 3 would already set the continuation bit.
std::string TextField(int number, const std::string& text) {
    return char(number << 3 | 2) + Varint(text.size()) + text;
}

std::string NumberField(int number, int32_t value) {
    return char(number << 3) + Varint(uint64_t(int64_t(value)));
}

std::string Number64Field(int number, int64_t value) {
    return char(number << 3) + Varint(uint64_t(value));
}

// Wire type 1: eight bytes, lowest first whatever the machine's byte order, so 1.0 ends in F0 3F.
// ReadFields does not accept this type.
std::string DoubleField(int number, double value) {
    std::string out(1, char(number << 3 | 1));
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) out += char((bits >> (8 * i)) & 0xFF);
    return out;
}

namespace {

// Takes at most ten bytes (shifts 0 to 63) and gives nullopt when the input ends mid-number. `at`
// has moved even then, so a caller has to give up on failure.
std::optional<uint64_t> ReadVarint(const std::string& in, size_t& at) {
    uint64_t value = 0;
    for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
        uint8_t byte = uint8_t(in[at++]);
        value |= uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
}

}  // namespace

// Tag 0x12 is 18: number 2, wire type 2. Repeated numbers stay separate entries, and empty input
// is a valid record without fields.
std::optional<std::vector<WireField>> ReadFields(const std::string& in) {
    std::vector<WireField> fields;
    size_t at = 0;
    while (at < in.size()) {
        auto tag = ReadVarint(in, at);
        if (!tag || *tag >> 3 == 0) return std::nullopt;
        WireField field;
        field.number = int(*tag >> 3);
        field.wireType = int(*tag & 7);
        if (field.wireType == 0) {
            auto value = ReadVarint(in, at);
            if (!value) return std::nullopt;
            field.varint = *value;
        } else if (field.wireType == 2) {
            auto length = ReadVarint(in, at);
            // Compared with what is left rather than added to `at`, so that a huge length can't
            // wrap around and pass.
            if (!length || *length > in.size() - at) return std::nullopt;
            field.bytes = in.substr(at, *length);
            at += *length;
        } else {
            return std::nullopt;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

std::optional<int64_t> ParseInteger(const std::string& text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes no leading '+', so one is skipped, but not before a '-' or at the end: "+5"
    // is 5, while "+-5" and "+" fail.
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
    auto [stop, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || stop != last) return std::nullopt;
    return value;
}

}  // namespace backendserver::wire
