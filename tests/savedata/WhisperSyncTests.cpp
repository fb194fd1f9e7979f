/*
 * Runs the cloud-save layer with WhisperSync chosen in the config, first off Android and then
 * against a scripted plugin. Off Android a key is a file of base64 text and its cloud copy is a
 * second file with ".cloud" added to the name; with the plugin, the same calls are forwarded to it
 * and the key gets no file. The fixture resets the engine around each test and sets the sync type
 * before the singleton is first asked for. The tests then write through the local side, the cloud
 * side or ProtoIO on top of them, and compare the stored text as well as the values read back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "platform/AndroidBridge.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/Base64.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "savedata/ProtoIO.h"
#include "savedata/QZAmazonGameCircle.h"
#include "savedata/QZWhisperSyncFileIOSync.h"
#include "tests/support/TestSupport.h"

namespace {

class WhisperSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::WhisperSync; });
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The cast gives null unless the config set in SetUp decided which class the singleton got, so
    // ask for it only once that config is in place.
    QZWhisperSyncFileIOSync& Sync() {
        auto* sync = dynamic_cast<QZWhisperSyncFileIOSync*>(&QZFileIOCloudSync::instance());
        EXPECT_NE(sync, nullptr);
        return *sync;
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so both engine
    // resets happen while the directory object still exists.
    testsupport::TempDataDir dir;
};

// Plays the plugin: keeps the values it is given and records every call.
struct ScriptedPlugin : AndroidRuntime {
    // Every static call, whatever its name, answers with handle 7. That is why the instance calls
    // recorded later begin with "7.".
    AndroidValue CallStatic(const std::string& className, const std::string& method,
                            const AndroidArgs& args) override {
        calls.push_back(className + "." + method + Text(args));
        return AndroidObject{7};
    }
    // Local and cloud reads share one map, so the value last set under a key answers both. A key
    // not yet set gives an empty AndroidValue, as do methods without an answer of their own.
    AndroidValue Call(AndroidObject object, const std::string& method, const AndroidArgs& args) override {
        calls.push_back(std::to_string(object.handle) + "." + method + Text(args));
        // The third argument, the local or cloud flag, is only recorded in the call text; it
        // doesn't choose where the value is kept.
        if (method == "wsSetString") values[std::get<std::string>(args[0])] = std::get<std::string>(args[1]);
        if (method == "wsGetString" || method == "wsGetCloudString") {
            auto it = values.find(std::get<std::string>(args[0]));
            return it == values.end() ? AndroidValue{} : AndroidValue{it->second};
        }
        if (method == "wsIsSet") return values.contains(std::get<std::string>(args[0]));
        if (method == "wsIsInConflict") return true;
        return {};
    }
    // Makes a call comparable as text: the strings p.bytes and AQI= with a false become
    // "(p.bytes,AQI=,false)". Only booleans and strings are written out, so an argument of another
    // type would leave an empty place.
    static std::string Text(const AndroidArgs& args) {
        std::string out = "(";
        for (const AndroidValue& a : args) {
            if (out.size() > 1) out += ",";
            if (auto* b = std::get_if<bool>(&a)) out += *b ? "true" : "false";
            if (auto* s = std::get_if<std::string>(&a)) out += *s;
        }
        return out + ")";
    }
    std::vector<std::string> calls;
    std::map<std::string, std::string> values;
};

}  // namespace

TEST_F(WhisperSyncTest, OffAndroidSavesAreBase64TextInThePlainFile) {
    QZWhisperSyncFileIOSync& sync = Sync();
    EXPECT_FALSE(sync.gameObject()->IsPersistent());  // made again in each scene
    PlayerModel player;
    player.coins = 5;
    ASSERT_TRUE(ProtoIO::SaveToFileCloudSync("player.bytes", player));
    EXPECT_EQ(dir.ReadFile("player.bytes"), Base64::Encode(proto::Encode(player).value()));
    std::optional<PlayerModel> back;
    ASSERT_TRUE(ProtoIO::LoadFromFileCloudSync("player.bytes", back));
    EXPECT_EQ(back->coins, 5);

    // With no ".cloud" file there is nothing to disagree with, so there is neither a conflict nor
    // a cloud copy.
    EXPECT_FALSE(sync.IsInConflict("player.bytes"));
    EXPECT_FALSE(sync.GetCloudFileIO()->FileExists("player.bytes"));
    // The two bytes are stored encoded because the cloud side decodes what it reads; raw bytes
    // here would not come back as 0x48, 0x07.
    dir.WriteFile("player.bytes.cloud", Base64::Encode("\x48\x07"));
    EXPECT_TRUE(sync.IsInConflict("player.bytes"));
    EXPECT_TRUE(sync.GetCloudFileIO()->FileExists("player.bytes"));
    EXPECT_EQ(sync.GetCloudFileIO()->Read("player.bytes"), (std::vector<uint8_t>{0x48, 0x07}));
    sync.synchronize();  // nothing to do off the device
}

TEST_F(WhisperSyncTest, OffAndroidTheCloudLayerWritesThePlainFileOfTheKey) {
    QZFileIO& cloud = *Sync().GetCloudFileIO();
    cloud.Write("a.bytes", std::string("hi"));
    // "hi" is two bytes, which base64 pads to the four characters "aGk=".
    EXPECT_EQ(dir.ReadFile("a.bytes"), "aGk=");
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.bytes.cloud")));

    // With this flag set, a write through the local side leaves the same text in the ".cloud" file
    // as well.
    QZAmazonGameCircle::instance()->syncWithServer = true;
    Sync().GetDefaultFileIO().Write("b.bytes", std::string("hi"));
    EXPECT_EQ(dir.ReadFile("b.bytes.cloud"), "aGk=");
}

TEST_F(WhisperSyncTest, KeysWithoutAValidValueReadAsMissing) {
    QZFileIO& local = Sync().GetDefaultFileIO();
    QZFileIO& cloud = *Sync().GetCloudFileIO();
    // The space and the exclamation mark are outside the base64 alphabet, so this text can't be
    // decoded.
    dir.WriteFile("bad.bytes", "not base64!");
    local.Write("empty.bytes", std::vector<uint8_t>{});
    EXPECT_EQ(dir.ReadFile("empty.bytes"), "");
    // Text that doesn't decode, an empty file and no file at all must look alike to a reader:
    // nullopt, not empty data, so that a caller can't take them for a real save.
    for (const char* name : {"bad.bytes", "empty.bytes", "none.bytes"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(local.Read(name), std::nullopt);
        EXPECT_EQ(local.ReadText(name), std::nullopt);
        EXPECT_EQ(cloud.Read(name), std::nullopt);
        EXPECT_FALSE(cloud.FileExists(name));
    }
    EXPECT_TRUE(local.FileExists("empty.bytes"));  // the key is set, to nothing
    EXPECT_FALSE(local.FileExists("none.bytes"));
    std::optional<PlayerModel> player;
    EXPECT_FALSE(ProtoIO::LoadFromFileCloudSync("bad.bytes", player));
}

TEST_F(WhisperSyncTest, NewCloudDataIsAnnouncedOnTheNextFrame) {
    QZAmazonGameCircle* store = QZAmazonGameCircle::instance();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->gameObject()->IsPersistent());
    engine::Log::Capture capture;
    // Raising the flag broadcasts nothing by itself. The next step notices it, broadcasts once and
    // clears it, which is why the second step leaves the count at 1.
    store->syncEvent = true;
    EXPECT_EQ(capture.Count("QZNotificationCenter.Broadcast('CloudSync.NewData')"), 0u);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(capture.Count("QZNotificationCenter.Broadcast('CloudSync.NewData')"), 1u);
    EXPECT_FALSE(store->syncEvent);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(capture.Count("QZNotificationCenter.Broadcast('CloudSync.NewData')"), 1u);
}

TEST_F(WhisperSyncTest, OnThePluginsPlatformEveryCallGoesToThePlugin) {
    auto plugin = std::make_shared<ScriptedPlugin>();
    // The runtime goes in before the store exists, so that the store's opening calls are recorded
    // too; they are the first two entries of the list below.
    AndroidBridge::SetRuntime(plugin);
    // The plugin's platform made the running one, before the init step.
    auto* store = engine::SceneObject::Create("store")->AddComponent<QZAmazonGameCircle>();
    store->platform = engine::Application::Platform();
    store->Init();
    ASSERT_EQ(QZAmazonGameCircle::instance(), store);

    QZWhisperSyncFileIOSync& sync = Sync();
    sync.GetDefaultFileIO().Write("p.bytes", std::vector<uint8_t>{1, 2});
    sync.GetCloudFileIO()->Write("p.bytes", std::string("hi"));
    // The cloud write came second under the same key, so the local read gives its "hi" and not the
    // bytes 1, 2.
    EXPECT_EQ(sync.GetDefaultFileIO().Read("p.bytes"), (std::vector<uint8_t>{'h', 'i'}));
    EXPECT_TRUE(sync.GetDefaultFileIO().FileExists("p.bytes"));
    EXPECT_TRUE(sync.GetCloudFileIO()->FileExists("p.bytes"));
    EXPECT_TRUE(sync.IsInConflict("p.bytes"));
    sync.synchronize();
    // The order matters as much as the text. Bytes 1, 2 encode to "AQI=", and the last argument is
    // false for the local write and true for the cloud one. The cloud existence check appears as a
    // wsGetCloudString, while the local one asks wsIsSet.
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{
                                 "com.orvanegames.kelvoutil.QZAmazonGameCircle.instance()",
                                 "7.StartWithFeatures(true,true,true)",
                                 "7.wsSetString(p.bytes,AQI=,false)",
                                 "7.wsSetString(p.bytes,aGk=,true)",
                                 "7.wsGetString(p.bytes)",
                                 "7.wsIsSet(p.bytes)",
                                 "7.wsGetCloudString(p.bytes)",
                                 "7.wsIsInConflict(p.bytes)",
                                 "7.wsSynchronize()",
                             }));
    EXPECT_FALSE(std::filesystem::exists(dir.File("p.bytes")));
}

TEST_F(WhisperSyncTest, AProfileSavedAsBase64TextIsReadBackAtTheNextStart) {
    QZPlayerSettings::instance().Model().coins = 321;
    QZPlayerSettings::instance().Save();
    // Stored as text, not as the record's bytes.
    ASSERT_TRUE(Base64::Decode(dir.ReadFile("player.bytes")).has_value());

    engine::Engine::Reset();  // a restart: every singleton goes
    // The sync type is chosen again before the settings are first used, so the load passes through
    // the same base64 layer as the save did.
    testsupport::UseConfig(
        [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::WhisperSync; });
    EXPECT_EQ(QZPlayerSettings::instance().Model().coins, 321);
    EXPECT_FALSE(std::filesystem::exists(dir.File("player.bytes.bad")));
}
