/*
 * Hashes text with OpenSSL and returns the digest as Base64 text, or throws when no digest can be
 * made.
 */
#include "backend/Hash.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "savedata/records/Base64.h"

std::string Hash::getHashSha256(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 is not available");
    // The 32 digest bytes become 44 characters.
    return Base64::Encode(std::string_view(reinterpret_cast<const char*>(digest), length));
}
