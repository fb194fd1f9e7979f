/*
 * Copies a file's raw bytes to a sibling path through the storage object it is given, or through
 * the shared one when the caller names none.
 */
#include "savedata/SaveFileBackup.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/QZFileIO.h"

bool SaveFileBackup::KeepUndecodable(const std::string& filename) {
    return KeepUndecodable(filename, QZFileIO::instance());
}

bool SaveFileBackup::KeepUndecodable(const std::string& filename, QZFileIO& fileIO) {
    const std::string backup = filename + kSuffix;
    try {
        if (!fileIO.FileExists(filename)) return false;
        auto bytes = fileIO.Read(filename);
        if (!bytes) {
            engine::Log::Error("Could not decode " + filename + " and could not read it to keep a copy");
            return false;
        }
        // A throw here skips the closing log line, so the log says the bytes are kept only after
        // the write has returned.
        fileIO.Write(backup, *bytes);
    } catch (const std::exception& e) {
        engine::Log::Error("Could not decode " + filename + " and could not keep a copy: " + e.what());
        return false;
    }
    engine::Log::Error("Could not decode " + filename + "; its bytes are kept in " + backup);
    return true;
}
