/*
 * Configures a BackendServer with a key pair, writes its address and those keys into a data
 * folder, and derives altered record bytes by editing an encoded string directly.
 */
#include "tests/support/LocalBackend.h"

#include <cstdint>
#include <utility>

#include "tests/support/TestSupport.h"

namespace testsupport {
namespace {

backendserver::BackendServer::Options InMemory(std::string publicKey, std::string privateKey) {
    backendserver::BackendServer::Options options;
    options.publicKey = std::move(publicKey);
    options.privateKey = std::move(privateKey);
    return options;
}

}  // namespace

// The base is initialised before the members, so it gets copies of the keys; moving them there
// would leave the members empty.
LocalBackend::LocalBackend(std::string publicKey, std::string privateKey)
    : BackendServer(InMemory(publicKey, privateKey)),
      publicKey_(std::move(publicKey)),
      privateKey_(std::move(privateKey)) {}

void LocalBackend::WriteSecrets(const TempDataDir& dataDir) const {
    dataDir.WriteFile(".secrets.json", R"({"QZServerConstants": {"urlBase": ")" + BaseUrl() +
                                           R"(", "publicKey": ")" + publicKey_ + R"(", "privateKey": ")" +
                                           privateKey_ + R"("}})");
}

std::string LocalBackend::Truncated(const std::string& record) {
    return record.substr(0, record.size() - 1);
}

std::string LocalBackend::WithWrongWireType(const std::string& record) {
    std::string out = record;
    uint8_t tag = uint8_t(out.at(0));
    // The low three bits of a tag's first byte are its wire type. 0x0A (field 1, type 2) becomes
    // 0x08, and every other type becomes 2. An empty record throws at at(0).
    uint8_t wireType = tag & 7;
    out[0] = char((tag & ~7) | (wireType == 2 ? 0 : 2));
    return out;
}

// The tag is 2047 * 8 + 0 = 0x3FF8, which as a varint is F8 7F.
std::string LocalBackend::WithUnknownField(const std::string& record) {
    // Field 2047, varint 1.
    return record + std::string("\xF8\x7F\x01", 3);
}

}  // namespace testsupport
