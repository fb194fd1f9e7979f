// The player's save file end to end: a rich file from another title survives a load and a save byte for
// byte (checked against protoc too), and a file that does not decode is moved aside before a fresh record
// replaces it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "foundation/QZFileIO.h"
#include "savedata/records/AchivementsDAO.h"
#include "savedata/records/OwnedItemsDAO.h"
#include "savedata/records/PlayedGamesTracker.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/ProtoSchemaText.h"
#include "savedata/records/ProtoSerializer.h"
#include "savedata/SaveFile.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::FromHex;
using testsupport::ToHex;

std::string ReadFixture(const std::string& name) {
    // Binary mode keeps the bytes as they are on disk. A fixture that can't be opened gives an
    // empty string rather than an error, so a caller that needs content has to check for it.
    std::ifstream in(std::string(BOCCE_TEST_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps a missing file (nullopt) apart from a file of zero bytes (""). The test of the fresh
// progress files relies on this, because those files exist but are empty.
std::optional<std::string> ReadStored(const std::string& name) {
    auto bytes = QZFileIO::instance().Read(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Writes through the current QZFileIO instance, the same one ReadStored reads from, so a test can
// plant arbitrary bytes where the save code will look for them.
void Store(const std::string& name, const std::string& bytes) {
    QZFileIO::instance().Write(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// ---- every field of a record tree holds a value other than its initial one ----------------------------

template <class K>
struct KindShape {
    // Default for the kinds that are neither a nested record nor a list. CollectUnsetField then
    // compares the value directly with the kind's initial value.
    static constexpr bool nested = false, list = false;
};
// A nested record is an optional that has to be engaged before the walk can go down into it.
template <class R>
struct KindShape<proto::Msg<R>> {
    static constexpr bool nested = true, list = false;
};
// Matches both values of M, so either sort of list is walked in the same way.
template <class T, bool M>
struct KindShape<proto::NVec<T, M>> {
    static constexpr bool nested = false, list = true;
};

// Walks the whole tree and names every field still at its initial value. It folds over the type-level
// field list, as the codec does: a fold over the tuple of field values costs gigabytes to compile.
template <class R>
void CollectUnsetFields(const R& record, const std::string& path, int& checked,
                        std::vector<std::string>& unset);

// Checks one field and goes back into CollectUnsetFields for nested records and for list elements
// that are records. The two templates call each other, which is why the other one is declared
// first.
template <class R, class Field>
void CollectUnsetField(const R& record, std::string_view name, const std::string& path, int& checked,
                       std::vector<std::string>& unset) {
    using K = typename Field::kind;
    const auto& value = record.*(Field::member);
    const std::string at = path + "." + std::string(name);
    // Counts the field whether or not it is set. A list counts once for itself, and then once more
    // for every field of its record elements.
    ++checked;
    if constexpr (KindShape<K>::nested) {
        if (!value.has_value())
            unset.push_back(at);
        else
            CollectUnsetFields(*value, at, checked, unset);
    } else if constexpr (KindShape<K>::list) {
        // One element would not show that repeated entries and their order survive, so a list with
        // fewer than two counts as unset.
        if (!value.has_value() || value->size() < 2) {
            unset.push_back(at);
        } else {
            // The path carries no element index, so a field left unset in two elements of a list
            // is named twice.
            for (const auto& element : *value)
                if constexpr (proto::Record<std::decay_t<decltype(element)>>)
                    CollectUnsetFields(element, at, checked, unset);
        }
    } else if (value == K::initial()) {
        unset.push_back(at);
    }
}

template <class R>
void CollectUnsetFields(const R& record, const std::string& path, int& checked,
                        std::vector<std::string>& unset) {
    // The names and the field list are paired only by position, through one index that moves on
    // once per field. They must stay in the same order, or the failures would name the wrong
    // fields.
    constexpr auto names = R::proto_field_names();
    size_t index = 0;
    proto::detail::EachField(R::proto_field_list(), [&](auto f) {
        CollectUnsetField<R, decltype(f)>(record, names[index++], path, checked, unset);
        return true;
    });
}

TEST(PlayerFile, RichFileFromAnotherTitleSurvivesLoadAndSave) {
    testsupport::TempDataDir dir;
    // The fixture has to hold something, since an empty file also decodes, to a record of
    // defaults, and would survive the round trip without testing anything.
    const std::string original = ReadFixture("player_rich.bytes");
    ASSERT_FALSE(original.empty());
    Store("player.bytes", original);

    const ProtoSerializer serializer;
    auto player = serializer.Decode<PlayerModel>(*ReadStored("player.bytes"));
    ASSERT_TRUE(player);
    int checked = 0;
    std::vector<std::string> unset;
    CollectUnsetFields(*player, "PlayerModel", checked, unset);
    // A lower bound on the walk itself. If the recursion stopped early, the list of unset fields
    // could look right merely because few fields had been visited.
    EXPECT_GT(checked, 400);
    // Every field but this game's own, which no other title writes.
    EXPECT_EQ(unset, std::vector<std::string>{"PlayerModel.creditedPurchaseTokens"});

    // Lists keep their order, "" included; a few values from deep in the sibling-title records.
    EXPECT_EQ(player->multiplayerMessages, (std::vector<std::string>{"zeta", "", "alpha"}));
    // Identical bytes alone would not reveal two fields of the same type whose numbers were
    // swapped, since decoding and encoding would make the same mistake. Named values tie the
    // numbers to the members.
    EXPECT_EQ(player->handedness, HandednessSettings::LeftHand);
    EXPECT_EQ(player->lootCratesModel->speedType, LootCratesModel::LootboxSpeedType::times4);
    EXPECT_EQ((*player->activeTraining)[1].trainingType, TrainingType::Skill);
    EXPECT_EQ(player->collectableItems->cardDeck->items, (std::vector<std::string>{"zeta", "", "alpha"}));
    EXPECT_TRUE(player->multiplayerStats->roomStats->at(1).trophies.has_value());
    EXPECT_LT(player->arcadeGamesPlayed, 0);

    auto saved = serializer.Encode(*player);
    ASSERT_TRUE(saved);
    // Compared as hex so that a mismatch prints readable bytes.
    EXPECT_EQ(ToHex(*saved), ToHex(original));
    Store("player.bytes", *saved);
    auto reloaded = serializer.Decode<PlayerModel>(*ReadStored("player.bytes"));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(*reloaded, *player);
}

TEST(PlayerFile, ProtocReadsTheRichFileAsWeWriteIt) {
    // The shell returns a nonzero status when the command is absent, and the test is then skipped
    // instead of failing.
    if (std::system("protoc --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "protoc is not installed";
    testsupport::TempDataDir dir;
    const auto& registry = ProtoSerializer::GameRegistry();
    // The schema is generated from the same registry that the serializer uses, so protoc judges
    // the declarations actually in force and not a separately kept .proto file.
    dir.WriteFile("bocce.proto", proto::WriteProtoSchema(registry, "bocce"));
    dir.WriteFile("rich.txtpb", ReadFixture("player_rich.txtpb"));
    auto ours =
        ProtoSerializer().Encode(*ProtoSerializer().Decode<PlayerModel>(ReadFixture("player_rich.bytes")));
    ASSERT_TRUE(ours);
    dir.WriteFile("ours.bin", *ours);

    const std::string type = "bocce." + proto::ProtoSchemaName(registry, "PlayerModel");
    // The first protoc run turns the text form into binary and the second turns our binary into
    // text. Because they are joined with &&, a failure in either makes the whole command fail. The
    // second run appends to err.txt, so the assertion can print the messages of both.
    const std::string cmd = "cd '" + dir.Path().string() + "' && protoc --encode=" + type +
                            " bocce.proto < rich.txtpb > theirs.bin 2> err.txt && protoc --decode=" + type +
                            " bocce.proto < ours.bin > decoded.txt 2>> err.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << dir.ReadFile("err.txt");

    // protoc builds the same bytes from the text form, and finds no field it does not know in ours.
    EXPECT_EQ(ToHex(dir.ReadFile("theirs.bin")), ToHex(*ours));
    const std::string decoded = dir.ReadFile("decoded.txt");
    std::istringstream lines(decoded);
    for (std::string line; std::getline(lines, line);) {
        // protoc prints a field missing from the schema under its number, while a declared name
        // can't begin with a digit. Indentation is skipped first so that nested unknown fields are
        // caught too.
        const size_t start = line.find_first_not_of(' ');
        EXPECT_FALSE(start != std::string::npos && std::isdigit(static_cast<unsigned char>(line[start])))
            << "unknown field: " << line;
    }
    EXPECT_NE(decoded.find("handedness: HandednessSettings_LeftHand"), std::string::npos);
    // Searched for in the whole text, not line by line, so that the three entries must be adjacent
    // and in list order, with the empty string kept.
    EXPECT_NE(decoded.find(
                  "multiplayerMessages: \"zeta\"\nmultiplayerMessages: \"\"\nmultiplayerMessages: \"alpha\""),
              std::string::npos);
}

TEST(PlayerFile, FreshProgressFilesAreEmptyAndLoadBack) {
    testsupport::TempDataDir dir;
    OwnedItemsDAO inventory;
    // The lists are engaged but empty, as opposed to absent. Both forms encode to nothing, which
    // is why the files below have no bytes.
    inventory.ownedItems.emplace();
    AchivementsDAO missions;
    missions.achivements.emplace();
    ASSERT_TRUE(ProtoIO::SaveToFile(std::string(OwnedItemsDAO::FileName), inventory));
    ASSERT_TRUE(ProtoIO::SaveToFile(std::string(PlayedGamesTracker::FileName), PlayedGamesTracker{}));
    ASSERT_TRUE(ProtoIO::SaveToFile(std::string(AchivementsDAO::FileName), missions));
    // The names are spelled out here although the files were saved under the FileName constants.
    // Changing a constant would leave players' existing files unread, and this loop would then
    // fail.
    for (const char* name : {"playerInventory.bytes", "mp.bytes", "storyachivements.bytes"})
        EXPECT_EQ(ReadStored(name), "") << name;

    std::optional<OwnedItemsDAO> loaded;
    // Zero bytes are a valid record with every field at its default, so the load succeeds.
    ASSERT_TRUE(ProtoIO::LoadFromFile("playerInventory.bytes", loaded));
    EXPECT_FALSE(loaded->ownedItems);  // the owner makes the empty list again

    // Mission fields the game never sets are written back unchanged.
    const std::string carried = FromHex("0A 07 1A 01 6D 20 02 28 03");
    // One list entry of seven bytes: 1A 01 6D is the name "m", 20 02 is numStepsSync = 2 and 28 03
    // is numTimesCompleted = 3.
    Store("storyachivements.bytes", carried);
    std::optional<AchivementsDAO> progress;
    ASSERT_TRUE(ProtoIO::LoadFromFile("storyachivements.bytes", progress));
    ASSERT_TRUE(ProtoIO::SaveToFile("storyachivements.bytes", progress));
    EXPECT_EQ(ToHex(*ReadStored("storyachivements.bytes")), ToHex(carried));
}

// ---- a file that does not decode ------------------------------------------------------------------------

// A length-delimited field: the tag bytes, one length byte, the content.
std::string Nest(const std::string& tagHex, const std::string& content) {
    // The length is written as a single byte, which is a complete varint only up to 127. Longer
    // content would need a multi-byte length here.
    return FromHex(tagHex) + static_cast<char>(content.size()) + content;
}

struct BadFile {
    const char* name;
    std::string bytes;
};

std::vector<BadFile> BadPlayerFiles() {
    // A negative int is sign-extended to 64 bits before it is written as a varint, and so takes
    // ten bytes.
    const std::string minusOne = FromHex("FF FF FF FF FF FF FF FF FF 01");
    const std::string rich = ReadFixture("player_rich.bytes");
    // Wraps the bytes from the inside out: sponsorship, roomSponsorship, room,
    // multiplayerRoomsData. For the "reward type 2" row the inner 0A 02 08 02 grows to FA 06 0A 0A
    // 08 42 06 0A 04 0A 02 08 02. Each length counts everything after it.
    auto inSponsorship = [](const std::string& sponsorship) {
        return Nest("FA 06", Nest("0A", Nest("42", Nest("0A", sponsorship))));
    };
    // The out-of-range enumeration values sit at several depths, since one bad value anywhere has
    // to fail the whole file. The handedness row starts with a good field, 08 01, so the failure
    // comes after something was already read. Cutting the last byte always leaves the final field
    // incomplete.
    return {
        {"skill type 4", Nest("EA 01", FromHex("08 04"))},
        {"skill type -1", Nest("EA 01", FromHex("08") + minusOne)},
        {"attribute skill type 4", Nest("A2 04", FromHex("08 04"))},
        {"handedness 2", FromHex("08 01 98 05 02")},
        {"reward type 2", inSponsorship(Nest("0A", FromHex("08 02")))},
        {"task type 9", inSponsorship(Nest("12", FromHex("08 09")))},
        {"task reward type 2", inSponsorship(Nest("12", Nest("22", FromHex("08 02"))))},
        {"loot speed type 3", Nest("BA 06", FromHex("48 03"))},
        {"training type 2", Nest("B2 04", FromHex("08 02"))},
        {"truncated at the end", rich.substr(0, rich.size() - 1)},
        {"truncated in the middle", rich.substr(0, rich.size() / 2)},
        {"string where an int is declared", FromHex("1A 01 61")},
    };
}

TEST(PlayerFile, UndecodableFileFailsToLoadAndIsKeptBeforeAFreshRecord) {
    for (const BadFile& bad : BadPlayerFiles()) {
        SCOPED_TRACE(bad.name);
        // A new directory for each case, so that a .bad copy from the previous case can't satisfy
        // the checks.
        testsupport::TempDataDir dir;
        Store("player.bytes", bad.bytes);

        engine::Log::Capture log;
        std::optional<PlayerModel> player;
        // This load only reports the status. It leaves the file in place, so that SaveFile below
        // still finds the bad bytes, and it logs nothing, as the single line counted at the end
        // shows.
        ASSERT_EQ(ProtoIO::LoadFromFileWithStatus("player.bytes", QZFileIO::instance(), player).status,
                  ProtoIO::LoadStatus::Undecodable);
        EXPECT_FALSE(player);
        // What the profile does: load, and on failure keep the bytes before writing a fresh record.
        SaveFile file("player.bytes");
        // The failed load itself moves the bytes to player.bytes.bad. That has to happen before
        // SaveFresh, which writes to the original name.
        EXPECT_FALSE(file.Load<PlayerModel>());
        PlayerModel fresh;
        // A value other than the default makes the fresh record encode to some bytes, so the
        // reload can be told from reading an empty file.
        fresh.creationTime = 638000000000000000;
        ASSERT_TRUE(file.SaveFresh(fresh));

        EXPECT_EQ(ToHex(*ReadStored("player.bytes.bad")), ToHex(bad.bytes));
        ASSERT_TRUE(ProtoIO::LoadFromFile("player.bytes", player));
        EXPECT_EQ(*player, fresh);
        EXPECT_TRUE(log.ContainsSubstring("player.bytes.bad"));
        // The whole sequence of loading, moving and saving reports the problem once. The assertion
        // also guards the index on the next line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    }
}

TEST(PlayerFile, MissingFileIsNotBackedUp) {
    testsupport::TempDataDir dir;
    engine::Log::Capture log;
    std::optional<PlayerModel> player;
    EXPECT_EQ(ProtoIO::LoadFromFileWithStatus("player.bytes", QZFileIO::instance(), player).status,
              ProtoIO::LoadStatus::Missing);
    // Load returns false here just as it does for a bad file. The difference is that nothing was
    // lost, so there is no copy, no log line, and saving stays allowed.
    SaveFile file("player.bytes");
    EXPECT_FALSE(file.Load<PlayerModel>());
    EXPECT_TRUE(file.Writable());
    EXPECT_FALSE(QZFileIO::instance().FileExists("player.bytes.bad"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveFile, KeepsOneRotatingCopy) {
    testsupport::TempDataDir dir;
    SaveFile file("storyachivements.bytes");
    // The entry claims five bytes but only one follows. The second version below, 0A 01 08, has
    // the right length but ends after a tag with no value. The differing bytes show which failure
    // the kept copy came from.
    Store("storyachivements.bytes", FromHex("0A 05 08"));
    EXPECT_FALSE(file.Load<AchivementsDAO>());
    Store("storyachivements.bytes", FromHex("0A 01 08"));
    EXPECT_FALSE(file.Load<AchivementsDAO>());
    // The later failure replaces the earlier copy.
    EXPECT_EQ(ToHex(*ReadStored("storyachivements.bytes.bad")), ToHex(FromHex("0A 01 08")));
    // The bad file was moved, not copied. With its bytes kept elsewhere, the original name is free
    // and writing is allowed again.
    EXPECT_FALSE(QZFileIO::instance().FileExists("storyachivements.bytes"));
    EXPECT_TRUE(file.Writable());
}

// Storages that fail in each way a load can meet: the failure is logged, never thrown, and the file is
// then left alone.
TEST(SaveFile, StorageFailuresAreLoggedNotThrown) {
    // Fails at the first step: the file is reported to exist, but reading it throws.
    class Unreadable : public QZFileIO {
    public:
        bool FileExists(const std::string&) override { return true; }
        std::optional<std::vector<uint8_t>> Read(const std::string&) override { throw Error("disk gone"); }
    };
    // Fails one step later: the read succeeds, the single byte does not decode, and moving the
    // file aside throws.
    class Unmovable : public QZFileIO {
    public:
        bool FileExists(const std::string&) override { return true; }
        std::optional<std::vector<uint8_t>> Read(const std::string&) override {
            return std::vector<uint8_t>{1};
        }
        void Rename(const std::string&, const std::string&) override { throw Error("read-only"); }
    };
    struct Case {
        std::unique_ptr<QZFileIO> storage;
        const char* logged;
    };
    Case cases[] = {{std::make_unique<Unreadable>(), "disk gone"},
                    {std::make_unique<Unmovable>(), "read-only"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The storage is replaced for the whole process, so this has to come before the SaveFile
        // is used.
        QZFileIO::SetInstanceForTests(std::move(c.storage));
        engine::Log::Capture log;
        SaveFile file("player.bytes");
        EXPECT_FALSE(file.Load<PlayerModel>());
        // The file exists but could be neither read nor put aside, so writing would destroy the
        // only copy. Both SaveFresh and Save therefore refuse from here on.
        EXPECT_FALSE(file.Writable());
        EXPECT_TRUE(log.ContainsSubstring(c.logged));
        EXPECT_FALSE(file.SaveFresh(PlayerModel{}));
        EXPECT_FALSE(file.Save(PlayerModel{}));
    }
    // A storage that keeps nothing has no file to lose.
    QZFileIO::SetInstanceForTests(std::make_unique<QZFileIOWP>());
    SaveFile file("player.bytes");
    EXPECT_FALSE(file.Load<PlayerModel>());
    EXPECT_TRUE(file.Writable());
    // Removes the replacement storage, which would otherwise stay in place for the tests that run
    // later.
    QZFileIO::SetInstanceForTests(nullptr);
}

}  // namespace
