#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The local backend's own reading and writing of what travels: query values, Base64, digests and the
// protobuf wire format of its answers. Written apart from the game's encoders, so that the backend does
// not agree with the game by sharing its mistakes.
namespace backendserver::wire {

// Percent-decoding of a query value; none when an escape is cut or not hexadecimal.
std::optional<std::string> PercentDecode(const std::string& text);
// The value of `name` in the query of `target` ("path?a=1&b=2"), decoded; none without such a name.
std::optional<std::string> QueryValue(const std::string& target, const std::string& name);

std::string Base64(const std::string& bytes);
// None when the text is not padded Base64.
std::optional<std::string> DecodeBase64(const std::string& text);
std::string Sha256Base64(const std::string& text);
// `count` (at most 16) random bytes as hexadecimal text.
std::string RandomHex(size_t count);

std::string Varint(uint64_t value);
// One length-delimited field.
std::string TextField(int number, const std::string& text);
// One varint field; negative numbers sign-extend to ten bytes.
std::string NumberField(int number, int32_t value);
std::string Number64Field(int number, int64_t value);
std::string DoubleField(int number, double value);

// One field of an encoded record: number, wire type, and the varint or the bytes.
struct WireField {
    int number = 0;
    int wireType = 0;
    uint64_t varint = 0;
    std::string bytes;
};
// The fields of a record in order; none when it is not one. Only varints and length-delimited fields,
// the two wire types of the records the game sends.
std::optional<std::vector<WireField>> ReadFields(const std::string& in);

// A decimal integer of the whole text; none otherwise (no exception, no overflow).
std::optional<int64_t> ParseInteger(const std::string& text);

}  // namespace backendserver::wire
