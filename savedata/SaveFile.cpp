/*
 * Decides what becomes of a save file after a load and logs saves that fail. Found runs inside
 * Load, before the owner can write a fresh record; LeaveAsItIs clears writable_, which nothing
 * sets again, and later saves then end in Refused.
 */
#include "savedata/SaveFile.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/QZFileIO.h"

void SaveFile::Found(const ProtoIO::LoadResult& result) {
    switch (result.status) {
        // A missing file needs no move and stays writable, so LoadOrCreate can write the first
        // record.
        case ProtoIO::LoadStatus::Loaded:
        case ProtoIO::LoadStatus::Missing:
            return;
        case ProtoIO::LoadStatus::Unreadable:
            LeaveAsItIs("Could not read " + filename_ + " (" + result.error + ")");
            return;
        case ProtoIO::LoadStatus::Undecodable:
            break;
    }
    const std::string backup = filename_ + kBackupSuffix;
    try {
        // A rename rather than a copy: it needs no free space and can't leave half a copy.
        QZFileIO::instance().Rename(filename_, backup);
    } catch (const std::exception& e) {
        // Still under its own name, the file would be overwritten by the next save, so saving is
        // switched off.
        LeaveAsItIs("Could not decode " + filename_ + " and could not move it aside to " + backup + " (" +
                    e.what() + ")");
        return;
    }
    engine::Log::Error("Could not decode " + filename_ + "; its bytes are kept in " + backup);
}

std::optional<std::string> SaveFile::StoredText() const {
    try {
        return QZFileIO::instance().ReadText(filename_);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SaveFile::LeaveAsItIs(const std::string& what) {
    writable_ = false;
    engine::Log::Error(what + "; the game goes on with a fresh record in memory and leaves " + filename_ +
                       " as it is until it restarts");
}

bool SaveFile::Written(bool saved, const char* what) const {
    if (!saved) engine::Log::Error(std::string("Could not ") + what + " " + filename_);
    return saved;
}

// The result is fixed at false so that Save and SaveLocal can log and fail in one statement.
bool SaveFile::Refused() const {
    engine::Log::Error("Did not save " + filename_ +
                       ": the file on disk could not be read or kept, so it is left as it is until the game "
                       "restarts");
    return false;
}
