#pragma once
#include <memory>
#include <optional>
#include <string>

// Where the key of the protected files comes from. On Android it is the platform's key store; elsewhere
// a key file in the data folder that only the user may read.
class KeyStore {
public:
    static constexpr size_t kKeyBytes = 32;

    virtual ~KeyStore() = default;
    // The 32-byte key, made on first use; none when it can be neither read nor made.
    virtual std::optional<std::string> Key() = 0;
};

// The key in ".protectedStorage.key" of the data folder, mode 0600 (a name the file storage refuses,
// so no downloaded file can replace it).
class FileKeyStore : public KeyStore {
public:
    static constexpr const char* kFileName = ".protectedStorage.key";
    std::optional<std::string> Key() override;
};

// Files of the data folder encrypted at rest with AES-256-GCM: "QZPS", a version byte, the 12-byte IV,
// the ciphertext and the 16-byte tag. The header is authenticated too.
class ProtectedStorage {
public:
    enum class ReadStatus { Protected, Unprotected, Missing, Unreadable };

    // The file's plain bytes. A file without the header is handed back as it is (Unprotected), so that
    // its owner can read what an earlier version stored in the clear and save it protected.
    static ReadStatus Read(const std::string& filename, std::string& bytes);
    // Encrypts and writes the whole file; false (logged) when there is no key or the write fails, and
    // then nothing is written in the clear.
    static bool Write(const std::string& filename, const std::string& bytes);

    static KeyStore& Keys();
    // Tests: another key store until the engine is reset (null: back to the usual one).
    static void SetKeyStoreForTests(std::unique_ptr<KeyStore> keys);

    static std::optional<std::string> Encrypt(const std::string& key, const std::string& plain);
    static std::optional<std::string> Decrypt(const std::string& key, const std::string& sealed);
    static bool HasHeader(const std::string& bytes);
};
