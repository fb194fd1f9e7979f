#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"

class QZCloudSyncFileIOSync;

// The built-in asset that tells every cloud-sync variant which files take part in the sync and is told when
// server data arrives. Its "type" names the resolver class that reads it; this base names no files and
// does nothing when told.
class ConflictResolverBase : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "QZServerAssets/ConflictResolver";

    // Loaded on an access while none is held. None, with "No CloudSync resolver defined" in the log, while
    // the asset is missing, unreadable or of a type that is no resolver.
    static ConflictResolverBase* instance();
    // Tests: holds `resolver` until the engine is reset.
    static void SetInstanceForTests(std::unique_ptr<ConflictResolverBase> resolver);
    // The files the resolver names; none without a resolver.
    static std::vector<std::string> SyncedFiles();

    void ReadJson(const AssetReader& reader) override;

    // After each successful request of the per-file sync.
    virtual void OnConflict(QZCloudSyncFileIOSync& /*sync*/) {}
    // After the snapshot sync wrote the server's files.
    virtual void OnConflict() {}
    // Before each request of the per-file sync.
    virtual void OnBeginSync() {}
    virtual std::optional<std::vector<std::string>> FilesToSync() { return std::nullopt; }
};
