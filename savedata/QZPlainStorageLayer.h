#pragma once
#include <string>

#include "foundation/QZFileIO.h"

// A file layer that keeps every file in the plain storage and tells its variant after each write; the
// cloud-sync layers differ only in what that tells.
class QZPlainStorageLayer : public QZFileIO {
public:
    void Write(const std::string& path, const std::string& text) override;
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) override;
    std::optional<std::string> ReadText(const std::string& path) override;
    // None, without asking the plain storage to read, when the file does not exist.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    // Only moves the bytes: it is not a write of new content, so the variant is not told.
    void Rename(const std::string& from, const std::string& to) override;

protected:
    // After the plain storage has written the file.
    virtual void Written(const std::string& path) = 0;
};
