#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 of RFC 4648: the "+/" alphabet, "=" padding to a multiple of four, no line breaks.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // None unless the text is exactly what Encode makes of some bytes: a length that is a multiple of
    // four, only alphabet characters, padding only at the end and zero bits under it.
    static std::optional<std::string> Decode(std::string_view text);
    // The same, as the bytes the file layers read and write.
    static std::optional<std::vector<uint8_t>> DecodeBytes(std::string_view text);
};
