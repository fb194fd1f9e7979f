/*
 * Tests how ProtoIO moves records between memory and files, byte vectors or Base64 text, and what
 * callers get when a step fails. The test records are unknown to the game's registry, so most
 * calls name a serializer that registers them as a template argument. The fixture resets the
 * engine around each test and selects local-only storage, with a temporary data directory holding
 * the files. A file layer that throws stands in for storage errors, which must come back as false
 * or as a status, not as exceptions.
 */
#include "savedata/ProtoIO.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "savedata/records/ProtoDescribe.h"
#include "tests/savedata/TestRecords.h"
#include "tests/support/TestSupport.h"

using testsupport::FromHex;
using testsupport::ToHex;
using namespace testrec;

namespace {

// The registry path, with the test records registered.
struct TestSerializer : ProtoSerializer {
    // Registry() is static, so it can be called before the base class is constructed.
    TestSerializer() : ProtoSerializer(Registry()) {}
    static const proto::Registry& Registry() {
        // Built once, on first use, and shared by the serializers made afterwards.
        static const proto::Registry r = proto::MakeRegistry(Types{});
        return r;
    }
};
using S = TestSerializer;

class ProtoIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the configuration so that settings left by an earlier test don't
        // carry over.
        engine::Engine::Reset();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
    }
    void TearDown() override { engine::Engine::Reset(); }

    // As a member it exists before SetUp runs and outlives TearDown, so the engine is reset while
    // the directory object is still alive.
    testsupport::TempDataDir dir;
};

// A file layer whose writes fail.
class BrokenFileIO : public QZFileIO {
public:
    using QZFileIO::Write;
    void Write(const std::string& path, const std::vector<uint8_t>&) override {
        throw Error("no room for " + path);
    }
    // Claims that the file exists, so a load goes on to open it and fails there; answering false
    // would make it look missing.
    bool FileExists(const std::string&) override { return true; }
    std::unique_ptr<std::istream> FileReadStream(const std::string& path) override {
        throw Error("gone " + path);
    }
};

}  // namespace

TEST_F(ProtoIOTest, LoadsAndSavesFiles) {
    // Starts with a value so that the check below shows the failed load clearing it.
    std::optional<Card> card = Card{.level = 1};
    EXPECT_FALSE((ProtoIO::LoadFromFile<Card, S>("missing.bytes", card)));
    EXPECT_FALSE(card);  // the output is none after a failed load

    dir.WriteFile("empty.bytes", "");
    ASSERT_TRUE((ProtoIO::LoadFromFile<Card, S>("empty.bytes", card)));
    EXPECT_EQ(card, Card{});

    EXPECT_TRUE((ProtoIO::SaveToFile<Card, S>("card.bytes", Card{.id = "a", .level = -1})));
    // Field 1 holds the one-byte string, then field 2 holds -1, which as an int32 is sign-extended
    // to 64 bits and takes ten bytes.
    EXPECT_EQ(ToHex(dir.ReadFile("card.bytes")), "0A 01 61 10 FF FF FF FF FF FF FF FF FF 01");
    ASSERT_TRUE((ProtoIO::LoadFromFileLocal<Card, S>("card.bytes", card)));
    EXPECT_EQ(card, (Card{.id = "a", .level = -1}));

    // Saving none writes a zero-byte file that loads as a default record.
    EXPECT_TRUE((ProtoIO::SaveToFile<Card, S>("card.bytes", std::optional<Card>())));
    EXPECT_EQ(dir.ReadFile("card.bytes"), "");
    ASSERT_TRUE((ProtoIO::LoadFromFile<Card, S>("card.bytes", card)));
    EXPECT_EQ(card, Card{});

    // A record of another type decodes as far as numbers and wire types allow.
    EXPECT_TRUE((ProtoIO::SaveToFile<Attr, S>("attr.bytes", Attr{.level = 1.0f})));
    std::optional<Deck> deck;
    EXPECT_FALSE((ProtoIO::LoadFromFile<Deck, S>("attr.bytes", deck)));  // a fixed32 where records are
    ASSERT_TRUE((ProtoIO::LoadFromFile<Card, S>("attr.bytes", card)));   // an int32 takes its bits
    // 1.0f is written as 15 00 00 80 3F, field 2 as fixed32; Card's field 2 is an int32, so it
    // reads the same four bytes as 0x3F800000.
    EXPECT_EQ(card->level, 0x3F800000);
}

TEST_F(ProtoIOTest, AFailedSaveLeavesTheFileAsItWas) {
    ASSERT_TRUE((ProtoIO::SaveToFile<Card, S>("card.bytes", Card{.level = 7})));
    // Colour has no member 3, so encoding fails, and that has to happen before the existing file
    // is touched.
    EXPECT_FALSE((ProtoIO::SaveToFile<Card, S>("card.bytes", Card{.colour = Colour(3)})));
    EXPECT_EQ(ToHex(dir.ReadFile("card.bytes")), "10 07");
    // The game's registry does not know the test records: refused, nothing written.
    EXPECT_FALSE(ProtoIO::SaveToFile("other.bytes", Card{}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("other.bytes")));
    // The file layer's errors become false.
    BrokenFileIO broken;
    EXPECT_FALSE((ProtoIO::SaveToFile<Card, S>("card.bytes", broken, Card{})));
    std::optional<Card> card;
    EXPECT_FALSE((ProtoIO::LoadFromFile<Card, S>("card.bytes", broken, card)));
    EXPECT_FALSE((ProtoIO::SaveToFile<Card, S>("../escape.bytes", Card{})));  // refused by the plain layer
}

// Only a file read whole that does not decode is undecodable; one that can't be read may be good.
TEST_F(ProtoIOTest, LoadStatusTellsMissingUnreadableAndUndecodableApart) {
    using Status = ProtoIO::LoadStatus;
    // A lone field header with no value after it: the file reads fine but its content is cut
    // short.
    dir.WriteFile("bad.bytes", FromHex("08"));
    ASSERT_TRUE((ProtoIO::SaveToFile<Card, S>("card.bytes", Card{.level = 7})));
    BrokenFileIO broken;
    struct Case {
        const char* file;
        // A reference, so that the rows can use the shared instance and the throwing layer through
        // the same base type.
        QZFileIO& storage;
        Status status;
        const char* error;
    } cases[] = {
        {"card.bytes", QZFileIO::instance(), Status::Loaded, ""},
        {"missing.bytes", QZFileIO::instance(), Status::Missing, ""},
        {"bad.bytes", QZFileIO::instance(), Status::Undecodable, ""},
        {"card.bytes", broken, Status::Unreadable, "gone card.bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::optional<Card> card;
        // The error text is expected only for the unreadable row, where it is the message of the
        // exception the file layer threw.
        const ProtoIO::LoadResult result = ProtoIO::LoadFromFileWithStatus<Card, S>(c.file, c.storage, card);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(card.has_value(), c.status == Status::Loaded);
    }
}

TEST_F(ProtoIOTest, BytesAndBase64) {
    std::optional<Card> card = Card{};
    EXPECT_TRUE((ProtoIO::LoadFromByteStream<Card, S>(FromHex("20 01"), card)));
    EXPECT_TRUE(card->isNew);
    // 0x20 is field 4 as a varint, a boolean, and 2 is not a valid one. The card loaded just
    // before must be gone afterwards.
    EXPECT_FALSE((ProtoIO::LoadFromByteStream<Card, S>(std::vector<uint8_t>{0x20, 0x02}, card)));
    EXPECT_FALSE(card);

    EXPECT_EQ((ProtoIO::SerializeToByte64<Card, S>(static_cast<const Card*>(nullptr))), "");
    // CgFh is Base64 for 0A 01 61, the id field alone.
    EXPECT_EQ((ProtoIO::SerializeToByte64<Card, S>(Card{.id = "a"})), "CgFh");
    {
        // A null record and a failed encoding return the same string, so the log line is what
        // tells the failure apart.
        engine::Log::Capture log;
        EXPECT_EQ((ProtoIO::SerializeToByte64<Card, S>(Card{.colour = Colour(9)})), "");
        EXPECT_TRUE(log.ContainsSubstring("could not be encoded"));
    }
    EXPECT_TRUE((ProtoIO::LoadFromBase64String<Card, S>("CgFh", card)));
    EXPECT_EQ(card->id, "a");
    EXPECT_TRUE((ProtoIO::LoadFromBase64String<Card, S>("", card)));
    EXPECT_EQ(card, Card{});
    EXPECT_FALSE((ProtoIO::LoadFromBase64String<Card, S>("Cg*h", card)));
    EXPECT_FALSE(card);
    EXPECT_FALSE((ProtoIO::LoadFromBase64String<Card, S>(std::nullopt, card)));
    // KAM= is Base64 for 28 03: valid text and a well-formed field, refused only because the
    // enumeration has no member 3.
    EXPECT_FALSE((ProtoIO::LoadFromBase64String<Card, S>("KAM=", card)));  // colour 3

    // Unlike the Base64 form, a null record here is written as a default one; SyncFile's field 2
    // is written even when zero, which gives 10 00.
    EXPECT_EQ((ProtoIO::SerializeToByteArray<SyncFile, S>(static_cast<const SyncFile*>(nullptr))),
              (std::vector<uint8_t>{0x10, 0x00}));
    EXPECT_EQ((ProtoIO::SerializeToByteArray<Card, proto::DirectSerializer>(Card{.level = 2})),
              (std::vector<uint8_t>{0x10, 0x02}));
    // The byte array form reports a failed encoding by returning no value, so it can't be mistaken
    // for a record that encodes to zero bytes.
    EXPECT_FALSE((ProtoIO::SerializeToByteArray<Card, S>(Card{.colour = Colour(-1)})));
}

TEST_F(ProtoIOTest, CloudSyncFormsGoThroughTheConfiguredLayer) {
    // SetUp chose local-only saving, so the cloud form writes to the place the plain load reads
    // from.
    EXPECT_TRUE((ProtoIO::SaveToFileCloudSync<Card, S>("player.bytes", Card{.level = 5})));
    std::optional<Card> card;
    ASSERT_TRUE((ProtoIO::LoadFromFile<Card, S>("player.bytes", card)));  // the same local file
    EXPECT_EQ(card->level, 5);
    ASSERT_TRUE((ProtoIO::LoadFromFileCloudSync<Card, S>("player.bytes", card)));
    EXPECT_EQ(card->level, 5);
}
