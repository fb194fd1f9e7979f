#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/RequestClock.h"
#include "foundation/ConfigBase.h"
#include "savedata/ConflictResolverBase.h"
#include "savedata/QZFileIOCloudSync.h"
#include "tests/backend/BackendFixture.h"

namespace cloudsynctest {

using Types = ConfigBase::QZFileIOCloudSyncTypes;
using Cloud = testsupport::LocalBackend::CloudCopy;
using CloudFile = testsupport::LocalBackend::CloudFile;
using Answer = testsupport::LocalBackend::Answer;
using Status = backendtest::Status;

// A resolver asset naming two files, counting what it is told.
struct Told {
    int reloads = 0;       // the snapshot sync took server files
    int perFileSyncs = 0;  // a per-file request succeeded
    int beginSyncs = 0;
};

class TestResolver : public ConflictResolverBase {
public:
    TestResolver(std::vector<std::string> files, Told& told) : files_(std::move(files)), told_(told) {}
    std::optional<std::vector<std::string>> FilesToSync() override { return files_; }
    void OnConflict() override { ++told_.reloads; }
    void OnConflict(QZCloudSyncFileIOSync&) override { ++told_.perFileSyncs; }
    void OnBeginSync() override { ++told_.beginSyncs; }

private:
    std::vector<std::string> files_;
    Told& told_;
};

// The cloud syncs against the local backend, with the engine stepped by hand.
class CloudSyncFixture : public backendtest::BackendFixture {
protected:
    static constexpr const char* kState = "snapshotSync.bytes";

    // A new start of the game on this device: the configuration of `type`, the resolver of "a.bytes" and
    // "b.bytes", and requests that never time out however long the frames are. `more` sets the rest of
    // the configuration.
    void Start(Types type, const std::string& menuScene = "",
               const std::function<void(ConfigBase&)>& more = nullptr) {
        engine::Engine::Reset();
        testsupport::UseConfig([&](ConfigBase& config) {
            config.debug = true;
            config.cloudSyncType = type;
            config.menuSceneName = menuScene;
            if (more) more(config);
        });
        told = Told{};
        ConflictResolverBase::SetInstanceForTests(
            std::make_unique<TestResolver>(std::vector<std::string>{"a.bytes", "b.bytes"}, told));
        RequestClock::SetForTests([] { return 0.0f; });
    }

    // Every file of the data folder but the deployment's secrets is removed.
    void ClearData() const {
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path()))
            if (entry.path().filename() != ".secrets.json") std::filesystem::remove(entry.path());
    }

    std::optional<std::string> Stored(const std::string& name) const {
        if (!std::filesystem::exists(dataDir.File(name))) return std::nullopt;
        return dataDir.ReadFile(name);
    }

    // Frames of one second each.
    static void StepSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) engine::Engine::Step(1.0f);
    }

    size_t CloudCalls() const {
        return server.RequestsTo("cs/get").size() + server.RequestsTo("cs/update").size();
    }

    Told told;
};

}  // namespace cloudsynctest
