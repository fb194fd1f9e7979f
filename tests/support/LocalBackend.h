#pragma once
#include <string>

#include "server/BackendServer.h"

namespace testsupport {

class TempDataDir;

// The game's HTTP backend as the tests need it: the backend of bocce-backend (server/BackendServer.h), on
// 127.0.0.1 on a free port, with its state in memory and every request recorded, signing with the keys
// given. What it answers and how a test scripts it are BackendServer's.
class LocalBackend : public backendserver::BackendServer {
public:
    static constexpr const char* kPublicKey = "test-public-key";
    static constexpr const char* kPrivateKey = "test private/key+";

    explicit LocalBackend(std::string publicKey = kPublicKey, std::string privateKey = kPrivateKey);

    // Writes the game's secrets for this server (address and keys) to the data folder's secrets file.
    void WriteSecrets(const TempDataDir& dataDir) const;

    // Fault bodies made from a good encoded record: cut inside its last field; its first field's wire type
    // changed; a field of an undeclared number appended.
    static std::string Truncated(const std::string& record);
    static std::string WithWrongWireType(const std::string& record);
    static std::string WithUnknownField(const std::string& record);

private:
    std::string publicKey_;
    std::string privateKey_;
};

}  // namespace testsupport
