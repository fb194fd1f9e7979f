/*
 * Tests how the configured sync type selects the file layers, and what the per-file and the
 * snapshot layer add to a plain save. Records go through ProtoIO or straight into a layer and end
 * up in a temporary directory, where the bytes can be read back. The two layers report to owner
 * objects, which are replaced here by ones that record the calls.
 */
#include "savedata/QZFileIOCloudSync.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "foundation/ConfigBase.h"
#include "savedata/records/ProtoCodec.h"
#include "savedata/ProtoIO.h"
#include "savedata/QZCloudSyncFileIO.h"
#include "savedata/QZSnapshotFileIO.h"
#include "tests/savedata/TestRecords.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

using Types = ConfigBase::QZFileIOCloudSyncTypes;

namespace {

class CloudSyncTest : public testsupport::EngineTest {
protected:
    // Takes a number so that a loop can also try -1. The setting has an effect only on an instance
    // made afterwards.
    void Configure(int type) {
        testsupport::UseConfig([&](ConfigBase& c) { c.cloudSyncType = Types(type); });
    }

    testsupport::TempDataDir dir;
};

// Keeps the last guid for each file name and counts the calls, so that a repeated stamp on the
// same file can still be seen.
struct GuidOwner : QZCloudSyncFileIO::Owner {
    void SetGuid(const std::string& name, const std::string& guid) override {
        guids[name] = guid;
        ++stamps;
    }
    std::map<std::string, std::string> guids;
    int stamps = 0;
};

struct SnapshotOwner : QZSnapshotFileIO::Owner {
    void UpdateSnapshot() override { ++updates; }
    int updates = 0;
};

}  // namespace

// Type 0, the Whispersync store, is tested with its layer.
TEST_F(CloudSyncTest, EveryTypeGivesALayerThatSavesToThePlainFiles) {
    for (int type : {1, 2, 3, 5, -1}) {
        SCOPED_TRACE(type);
        // A live instance keeps the type it was made with, so the engine is reset before the next
        // type is configured.
        engine::Engine::Reset();
        Configure(type);
        QZFileIOCloudSync& sync = QZFileIOCloudSync::instance();
        EXPECT_EQ(sync.gameObject()->name(), "QZFileIOCloudSync");
        // The per-file layer stamps every save; the snapshot layer only once the player allows cloud sync.
        if (type == 1) {
            EXPECT_NE(dynamic_cast<QZCloudSyncFileIO*>(&sync.GetDefaultFileIO()), nullptr);
            EXPECT_EQ(sync.GetCloudFileIO(), nullptr);
        } else if (type == 3) {
            EXPECT_EQ(&sync.GetDefaultFileIO(), &QZFileIO::instance());
            EXPECT_NE(dynamic_cast<QZSnapshotFileIO*>(sync.GetCloudFileIO()), nullptr);
        } else {
            EXPECT_EQ(&sync.GetDefaultFileIO(), &QZFileIO::instance());
            EXPECT_EQ(sync.GetCloudFileIO(), &QZFileIO::instance());
        }
        EXPECT_FALSE(sync.IsInConflict("player.bytes"));
        sync.synchronize();
        EXPECT_EQ(&QZFileIOCloudSync::instance(), &sync);
        // Per-file and snapshot variants live for the process; the others belong to their scene.
        EXPECT_EQ(sync.gameObject()->IsPersistent(), type == 1 || type == 3);
        // The directory is shared by all five rounds. Saving the type as the level gives each
        // round its own content, so a file left by the round before can't satisfy the check below.
        EXPECT_TRUE((ProtoIO::SaveToFileCloudSync<testrec::Card, proto::DirectSerializer>(
            "c.bytes", testrec::Card{.level = type})));
        std::optional<testrec::Card> back;
        ASSERT_TRUE((ProtoIO::LoadFromFile<testrec::Card, proto::DirectSerializer>("c.bytes", back)));
        EXPECT_EQ(back->level, type);
    }
}

TEST_F(CloudSyncTest, TypeIsReadWhenAnInstanceIsMadeAndAgainAfterItsSceneIsGone) {
    engine::SceneManager::Register("Empty", [] {});
    Configure(2);
    QZFileIOCloudSync* first = &QZFileIOCloudSync::instance();
    Configure(3);
    EXPECT_EQ(&QZFileIOCloudSync::instance(), first);  // a live instance keeps its type
    // The instance of type 2 belongs to its scene and goes away with it. The next call to
    // instance() makes a new one, which reads type 3 and therefore persists.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Empty"));
    QZFileIOCloudSync* second = &QZFileIOCloudSync::instance();
    EXPECT_TRUE(second->gameObject()->IsPersistent());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Empty"));
    EXPECT_EQ(&QZFileIOCloudSync::instance(), second);
    // One object is left after two scene loads: the first was destroyed, and the second survived
    // without being made again.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<QZFileIOCloudSync>().size(), 1u);
}

TEST_F(CloudSyncTest, NotificationNames) {
    EXPECT_TRUE(QZFileIOCloudSync::isCloudSyncNotification("CloudSync.NewData"));
    EXPECT_TRUE(QZFileIOCloudSync::isCloudSyncNotification("CloudSync.DataUploaded"));
    // The names are compared with case.
    EXPECT_FALSE(QZFileIOCloudSync::isCloudSyncNotification("CloudSync.newdata"));
}

TEST_F(CloudSyncTest, PerFileLayerStampsEveryWriteWithANewGuid) {
    GuidOwner owner;
    QZCloudSyncFileIO io(owner);
    ASSERT_TRUE((ProtoIO::SaveToFile<testrec::Card, proto::DirectSerializer>("p.bytes", io,
                                                                             testrec::Card{.level = 3})));
    std::string first = owner.guids["p.bytes"];
    // A guid in text form has 32 hex digits and 4 hyphens.
    EXPECT_EQ(first.size(), 36u);
    io.Write("p.bytes", std::string("text"));
    // One stamp came from the record save and one from the text write, and the second replaced the
    // guid of the first.
    EXPECT_EQ(owner.stamps, 2);
    EXPECT_NE(owner.guids["p.bytes"], first);
    EXPECT_EQ(dir.ReadFile("p.bytes"), "text");
    EXPECT_TRUE(io.FileExists("p.bytes"));
    EXPECT_EQ(io.ReadText("p.bytes"), "text");

    EXPECT_FALSE(io.Read("none.bytes"));
    // A refused write stamps nothing, nor does moving a file aside.
    EXPECT_THROW(io.Write("../x", std::string("t")), QZFileIO::Error);
    io.Rename("p.bytes", "p.bytes.bad");
    EXPECT_EQ(dir.ReadFile("p.bytes.bad"), "text");
    EXPECT_FALSE(io.FileExists("p.bytes"));
    EXPECT_EQ(owner.stamps, 2);
}

TEST_F(CloudSyncTest, SnapshotLayerUpdatesTheSnapshotOnEveryWrite) {
    SnapshotOwner owner;
    QZSnapshotFileIO io(owner);
    ASSERT_TRUE((ProtoIO::SaveToFile<testrec::Card, proto::DirectSerializer>("p.bytes", io,
                                                                             testrec::Card{.level = 3})));
    std::optional<testrec::Card> back;
    // Loads without naming the layer, which shows that the snapshot layer writes to the same plain
    // files that the default one reads.
    ASSERT_TRUE((ProtoIO::LoadFromFile<testrec::Card, proto::DirectSerializer>("p.bytes", back)));
    EXPECT_EQ(back->level, 3);
    io.Write("q.bytes", std::vector<uint8_t>{1, 2});
    // The record save and this write make two updates; the load in between adds none.
    EXPECT_EQ(owner.updates, 2);
    EXPECT_EQ(io.Read("q.bytes"), (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(io.Read("none.bytes"));
}
