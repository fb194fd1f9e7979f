#pragma once
#include <string>
#include <string_view>

namespace engine::net {

// Query values of URLs.
class Uri {
public:
    // Every byte but the unreserved characters of RFC 3986 (letters, digits, "-", "_", ".", "~") becomes
    // "%" and two upper-case hexadecimal digits; text is taken as its UTF-8 bytes.
    static std::string EscapeDataString(std::string_view value);
};

}  // namespace engine::net
