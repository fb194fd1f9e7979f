#pragma once
#include <optional>
#include <string>

#include "savedata/ProtoIO.h"

// One save file as its owner sees it. Its bytes are never lost to a fresh record: a file that was read
// whole but does not decode is moved aside to its name + ".bad" (replacing an older copy) before
// anything is written, and a file that exists but can't be read, or can't be moved aside, is left as it
// is: the owner works on a fresh record in memory and every save of the file is refused until the game
// restarts.
class SaveFile {
public:
    static constexpr const char* kBackupSuffix = ".bad";

    explicit SaveFile(std::string filename) : filename_(std::move(filename)) {}

    const std::string& Filename() const { return filename_; }
    // False, for the rest of the run, once the file on disk is to be left as it is.
    bool Writable() const { return writable_; }

    // The stored record, or none: the owner then makes a fresh one. Loads through the plain storage.
    // The Whispersync variant keeps its local copy in the same file as Base64 text, so a file that does
    // not decode as bytes is tried as that text before it counts as bad (else every restart under that
    // variant would throw the player's progress away).
    template <proto::Record R>
    std::optional<R> Load() {
        std::optional<R> model;
        ProtoIO::LoadResult result = ProtoIO::LoadFromFileWithStatus(filename_, QZFileIO::instance(), model);
        if (result.status == ProtoIO::LoadStatus::Undecodable &&
            ProtoIO::LoadFromBase64String(StoredText(), model))
            result.status = ProtoIO::LoadStatus::Loaded;
        Found(result);
        return model;
    }
    // The first record of a new file, through the plain storage. Skipped without a word when the file
    // is left as it is, which the load has already said.
    template <proto::Record R>
    bool SaveFresh(const R& model) {
        return writable_ && Written(ProtoIO::SaveToFile(filename_, model), "write a new");
    }
    // The stored record, else a fresh one, written at once as by SaveFresh.
    template <proto::Record R>
    R LoadOrCreate() {
        if (std::optional<R> loaded = Load<R>()) return std::move(*loaded);
        R fresh{};
        SaveFresh(fresh);
        return fresh;
    }
    // Every later save, through the cloud-sync file layer.
    template <proto::Record R>
    bool Save(const R& model) {
        if (!writable_) return Refused();
        return Written(ProtoIO::SaveToFileCloudSync(filename_, model), "save");
    }
    // Every later save of a file that is the device's own and never synced: through the plain storage.
    template <proto::Record R>
    bool SaveLocal(const R& model) {
        if (!writable_) return Refused();
        return Written(ProtoIO::SaveToFile(filename_, model), "save");
    }

private:
    // Moves an undecodable file aside, or leaves the file as it is; logs what happened.
    void Found(const ProtoIO::LoadResult& result);
    void LeaveAsItIs(const std::string& what);
    // The file as text, or none when it can't be read.
    std::optional<std::string> StoredText() const;
    bool Written(bool saved, const char* what) const;
    bool Refused() const;

    std::string filename_;
    bool writable_ = true;
};
