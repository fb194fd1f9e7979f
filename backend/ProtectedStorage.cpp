/*
 * Keeps files encrypted on disk with AES-256-GCM under a key from a replaceable key store. Write
 * fetches the key, seals the bytes and hands them to QZFileIO; Read goes the other way and also
 * accepts files without the header, reporting them as unprotected. The default store makes its
 * random key on first use and keeps it in a file in the data path. Losing that key file makes
 * everything sealed with it unreadable.
 */
#include "backend/ProtectedStorage.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/ResetSlot.h"
#include "foundation/QZDebug.h"
#include "foundation/QZFileIO.h"

namespace {

constexpr char kMagic[] = {'Q', 'Z', 'P', 'S', 1};
// The array has no terminating zero, so this is 5. A sealed file is header, IV, ciphertext and
// tag, so 100 bytes of content take 5 + 12 + 100 + 16 = 133.
constexpr size_t kHeaderBytes = sizeof kMagic;
constexpr size_t kIvBytes = 12;
constexpr size_t kTagBytes = 16;

std::unique_ptr<KeyStore>& Replacement() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<KeyStore>>();
    return *slot;
}

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

bool WriteNewKeyFile(const std::filesystem::path& path, const std::string& key) {
    // Made with its final mode, so the key is never readable by others, not even for a moment.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // The fsync puts the key on disk before anything is sealed with it; otherwise a crash could
    // leave sealed files whose key is lost.
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // A partly written file would be taken for a damaged key on later calls, so it is removed.
    if (!ok) std::filesystem::remove(path);
    return ok;
}

}  // namespace

std::optional<std::string> FileKeyStore::Key() {
    std::filesystem::path path = engine::Application::DataPath() / kFileName;
    // The second round is for a race: if another writer makes the file after the exists check,
    // O_EXCL fails with EEXIST and the next round reads that writer's key.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            // Whoever widened the mode, the key stays the user's alone.
            std::filesystem::permissions(
                path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                std::filesystem::perm_options::replace, ec);
            std::ifstream in(path, std::ios::binary);
            std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file of the wrong length is left in place and gives no key. It isn't replaced, as
            // a new key couldn't open files sealed with the old one.
            if (key.size() == kKeyBytes) return key;
            QZDebug::DebugLogError("Protected storage: the key file is damaged");
            return std::nullopt;
        }
        std::string key(kKeyBytes, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(key.size())) != 1)
            return std::nullopt;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (WriteNewKeyFile(path, key)) return key;
        if (errno != EEXIST) break;  // another writer made it first: read that one
    }
    QZDebug::DebugLogError("Protected storage: no key could be made");
    return std::nullopt;
}

KeyStore& ProtectedStorage::Keys() {
    static FileKeyStore file;
    auto& replacement = Replacement();
    // The cast gives both arms the same type, so the result is a reference to the chosen store and
    // not a copy.
    return replacement ? *replacement : static_cast<KeyStore&>(file);
}

void ProtectedStorage::SetKeyStoreForTests(std::unique_ptr<KeyStore> keys) {
    // Passing null brings the file store back.
    Replacement() = std::move(keys);
}

bool ProtectedStorage::HasHeader(const std::string& bytes) {
    return bytes.size() >= kHeaderBytes && bytes.compare(0, kHeaderBytes, kMagic, kHeaderBytes) == 0;
}

std::optional<std::string> ProtectedStorage::Encrypt(const std::string& key, const std::string& plain) {
    if (key.size() != KeyStore::kKeyBytes) return std::nullopt;
    std::string out(kMagic, kHeaderBytes);
    std::string iv(kIvBytes, '\0');
    // Each call draws a new IV, because GCM loses its protection when an IV is repeated under the
    // same key. The IV isn't secret and is stored in the clear.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), int(iv.size())) != 1) return std::nullopt;
    out += iv;
    Cipher ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string cipher(plain.size() + 16, '\0');
    int length = 0, final = 0;
    std::string tag(kTagBytes, '\0');
    // No IV length is set because 12 bytes is the default for GCM. The first update has no output
    // buffer, which feeds the header in as authenticated data: it stays readable, but changing it
    // makes decryption fail. `out` already holds the IV as well, so just kHeaderBytes of it are
    // passed.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, Bytes(out), int(kHeaderBytes)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length, Bytes(plain),
                          int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + length, &final) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(kTagBytes), tag.data()) != 1)
        return std::nullopt;
    // The buffer was made 16 bytes larger than the text, so it is cut to what was really written.
    cipher.resize(size_t(length + final));
    return out + cipher + tag;
}

std::optional<std::string> ProtectedStorage::Decrypt(const std::string& key, const std::string& sealed) {
    // The smallest sealed text is 5 + 12 + 16 = 33 bytes, for empty content. Without this check
    // the unsigned length subtraction below could wrap around.
    if (key.size() != KeyStore::kKeyBytes || !HasHeader(sealed) ||
        sealed.size() < kHeaderBytes + kIvBytes + kTagBytes)
        return std::nullopt;
    std::string iv = sealed.substr(kHeaderBytes, kIvBytes);
    std::string tag = sealed.substr(sealed.size() - kTagBytes);
    std::string cipher =
        sealed.substr(kHeaderBytes + kIvBytes, sealed.size() - kHeaderBytes - kIvBytes - kTagBytes);
    Cipher ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string plain(cipher.size() + 16, '\0');
    int length = 0, final = 0;
    // The same steps as in Encrypt, with the tag set before the final call, since that call does
    // the comparison. A wrong key or a changed byte in header, IV, ciphertext or tag fails there,
    // and the text decrypted so far is dropped.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, Bytes(sealed), int(kHeaderBytes)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, Bytes(cipher),
                          int(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(kTagBytes), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &final) != 1)
        return std::nullopt;
    plain.resize(size_t(length + final));
    return plain;
}

ProtectedStorage::ReadStatus ProtectedStorage::Read(const std::string& filename, std::string& bytes) {
    // Cleared first, so the caller finds no old content when the result is Missing or Unreadable.
    bytes.clear();
    std::optional<std::vector<uint8_t>> raw;
    try {
        if (!QZFileIO::instance().FileExists(filename)) return ReadStatus::Missing;
        raw = QZFileIO::instance().Read(filename);
    } catch (const std::exception& e) {
        QZDebug::DebugLogError("Protected storage: " + filename + " could not be read: " + e.what());
        return ReadStatus::Unreadable;
    }
    if (!raw) return ReadStatus::Missing;
    std::string stored(raw->begin(), raw->end());
    // Content without the header is returned as it stands; the separate status lets the caller
    // tell it from decrypted content.
    if (!HasHeader(stored)) {
        bytes = std::move(stored);
        return ReadStatus::Unprotected;
    }
    std::optional<std::string> key = Keys().Key();
    // A missing key and a failed decryption both end as Unreadable, which keeps them apart from a
    // file that doesn't exist.
    std::optional<std::string> plain = key ? Decrypt(*key, stored) : std::nullopt;
    if (!plain) {
        QZDebug::DebugLogError("Protected storage: " + filename + " could not be decrypted");
        return ReadStatus::Unreadable;
    }
    bytes = std::move(*plain);
    return ReadStatus::Protected;
}

bool ProtectedStorage::Write(const std::string& filename, const std::string& bytes) {
    std::optional<std::string> key = Keys().Key();
    std::optional<std::string> sealed = key ? Encrypt(*key, bytes) : std::nullopt;
    // There is no fallback to plain text: without a sealed result nothing is written and an
    // existing file stays as it was.
    if (!sealed) {
        QZDebug::DebugLogError("Protected storage: " + filename + " not saved, no key");
        return false;
    }
    try {
        QZFileIO::instance().Write(filename, std::vector<uint8_t>(sealed->begin(), sealed->end()));
        return true;
    } catch (const std::exception& e) {
        QZDebug::DebugLogError("Protected storage: " + filename + " could not be written: " + e.what());
        return false;
    }
}
