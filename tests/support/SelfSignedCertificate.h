#pragma once
#include <string>

namespace testsupport {

// A fresh key and a self-signed certificate for 127.0.0.1 and localhost, made in memory for one test run
// so that no private key is kept in the tree. PEM text; both empty when OpenSSL refuses.
struct SelfSignedCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    static SelfSignedCertificate Make();
};

}  // namespace testsupport
