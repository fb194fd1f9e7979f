#pragma once
#include <string>
#include <string_view>

// Digests of the backend's signatures.
class Hash {
public:
    // Standard Base64 (with "=" padding) of the SHA-256 digest of the text's UTF-8 bytes.
    static std::string getHashSha256(std::string_view text);
};
