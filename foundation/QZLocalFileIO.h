#pragma once
#include "foundation/QZFileIO.h"

// Files directly in the application's internal data folder. Only flat names are accepted: not empty, at
// most kMaxNameLength bytes, no "/", "\", "..", leading "." (kept for the storage's temporary files and
// the deployment's secrets) or control characters; any other name throws Error, since names may come
// from server data. A write replaces the file atomically: the old content stays whole when it fails.
class QZLocalFileIO : public QZFileIO {
public:
    static constexpr size_t kMaxNameLength = 200;

    // Asked of the platform (InternalPathSource) at every call.
    static std::string GetInternalPath();
    // GetInternalPath() + "/" + filename; throws Error for a name that is not accepted.
    static std::string FullPath(const std::string& filename);
    // Why a name is refused, or empty when it is accepted.
    static std::string CheckFileName(const std::string& filename);

    void Write(const std::string& path, const std::string& text) override;
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) override;
    // UTF-8; a leading byte-order mark selects the encoding (UTF-8, UTF-16 or UTF-32) and is dropped.
    std::optional<std::string> ReadText(const std::string& path) override;
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    engine::Clock::TimePoint LastWriteTimeUTC(const std::string& path) override;
    std::unique_ptr<std::istream> FileReadStream(const std::string& path) override;
    // rename(2) within the data folder: atomic, and it fails rather than replace a folder.
    void Rename(const std::string& from, const std::string& to) override;

private:
    static void WriteWhole(const std::string& filename, const char* data, size_t size);
    static void SyncFolder(const std::string& folder);
};
