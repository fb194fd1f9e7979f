#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

// Storage of whole files addressed by a flat file name ("player.bytes"). The base stores nothing; the
// default storage (instance) keeps files in the application's data folder, and the cloud-sync layers
// derive from this class too. A storage that overrides one Write should bring the other in with
// `using QZFileIO::Write;`.
class QZFileIO {
public:
    // What a storage throws when an operation fails (a refused name, a missing file, a failed write).
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~QZFileIO() = default;

    // The default storage, a QZLocalFileIO made on first access.
    static QZFileIO& instance();
    // Tests: uses `storage` as the default storage until the engine is reset (null: a new local one).
    static void SetInstanceForTests(std::unique_ptr<QZFileIO> storage);

    virtual void Write(const std::string& path, const std::string& text);
    virtual void Write(const std::string& path, const std::vector<uint8_t>& bytes);
    virtual std::optional<std::string> ReadText(const std::string& path);
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& path);
    virtual bool FileExists(const std::string& path);
    virtual engine::Clock::TimePoint LastWriteTimeUTC(const std::string& path);
    // A stream over what Read gives; the caller owns it. Throws Error when Read gives none.
    virtual std::unique_ptr<std::istream> FileReadStream(const std::string& path);
    // Gives the file `from` the name `to` in one step, replacing a file `to`; throws Error when it can't
    // (the base stores nothing, so it never can). Needs no free space, so a file that can't be copied
    // can still be moved aside.
    virtual void Rename(const std::string& from, const std::string& to);
};

// The storage of another platform, with only the base behaviour.
class QZFileIOWP : public QZFileIO {};
