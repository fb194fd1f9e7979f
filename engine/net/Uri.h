#pragma once
#include <string>
#include <string_view>

namespace engine::net {

// Query values and relative references of URLs.
class Uri {
public:
    // Every byte but the unreserved characters of RFC 3986 (letters, digits, "-", "_", ".", "~") becomes
    // "%" and two upper-case hexadecimal digits; text is taken as its UTF-8 bytes.
    static std::string EscapeDataString(std::string_view value);

    // `reference` resolved against the absolute address `base` by RFC 3986 (section 5.2, strict): a
    // base ending in "/" gets a relative path appended, otherwise its last path segment is replaced.
    static std::string Resolve(std::string_view base, std::string_view reference);
};

}  // namespace engine::net
