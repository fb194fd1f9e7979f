// Every owner of a save file on file systems that get in the way: the player's bytes are never lost to a
// fresh record, and the owner goes on working in memory.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "foundation/QZFileIO.h"
#include "foundation/QZLocalFileIO.h"
#include "profile/LeagueController.h"
#include "profile/PlayedGamesManager.h"
#include "profile/PlayerCareer.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementsController.h"
#include "profile/TournamentController.h"
#include "savedata/ProtoIO.h"
#include "tests/profile/ProfileFixture.h"

namespace {

namespace fs = std::filesystem;

// One save file and the calls that drive the singleton behind it. They are functions so that
// nothing is loaded while the table is built; each runs inside the test, once the fixture's folder
// and the trouble are in place.
struct Owner {
    const char* file;
    std::function<void()> open;
    // A change that saves at once, and whether the owner holds it.
    std::function<void()> change;
    std::function<bool()> changed;
    // Whether the bytes decode as the owner's record.
    std::function<bool(const std::string&)> decodes;
};

// True when the bytes parse as R; the record itself is dropped, so its content isn't judged.
template <class R>
bool Decodes(const std::string& bytes) {
    std::optional<R> record;
    return ProtoIO::LoadFromByteStream(bytes, record);
}

// The tournament controller has two rows because it keeps a tournament and its scores in separate
// files. Each row here runs against each row of kCases.
const Owner kOwners[] = {
    {QZPlayerSettings::PlayerFilename, [] { QZPlayerSettings::instance(); },
     [] { QZPlayerSettings::instance().SetName("Ann"); },
     [] { return QZPlayerSettings::instance().Model().name == "Ann"; }, Decodes<PlayerModel>},
    {PlayerInventory::InventoryFilename, [] { PlayerInventory::instance(); },
     [] { PlayerInventory::instance().buyItem(BoccePropertyType::BocceBall, 3); },
     [] { return PlayerInventory::instance().isOwned(BoccePropertyType::BocceBall, 3); },
     Decodes<OwnedItemsDAO>},
    {PlayedGamesManager::Filename, [] { PlayedGamesManager::instance(); },
     [] { PlayedGamesManager::instance().OnGamePlayed("rival", 2); },
     [] { return PlayedGamesManager::instance().IsGamePlayed("rival"); }, Decodes<PlayedGamesTracker>},
    {LeagueController::Filename, [] { LeagueController::instance(); },
     [] { LeagueController::instance().CreateLeagueWithFlag(3, "Ann"); },
     [] { return LeagueController::instance().isLeagueInProgress(); }, Decodes<LeagueDAO>},
    {"tournament-0.bytes", [] { TournamentController::instance(); },
     [] {
         TournamentController::instance()
             .TournamentForType(TournamentController::Tournaments::Friendly)
             .CreateTournament();
     },
     [] {
         return TournamentController::instance()
             .TournamentForType(TournamentController::Tournaments::Friendly)
             .IsTournamentCreated();
     },
     Decodes<TournamentDAO>},
    {TournamentController::ScoresFilename, [] { TournamentController::instance(); },
     [] {
         // The score is changed through a pointer, so unlike CreateTournament it needs its own
         // Save().
         TournamentController& controller = TournamentController::instance();
         controller.scoreForTournament(0)->gold += 1;
         controller.Save();
     },
     [] { return TournamentController::instance().scoreForTournament(0)->gold == 1; },
     Decodes<TournamentScoreDAO>},
    {QZStoryAchivementsController::Filename, [] { QZStoryAchivementsController::instance(); },
     [] { QZStoryAchivementsController::instance()->achivements.at(0).ReportAll(); },
     [] { return QZStoryAchivementsController::instance()->achivements.at(0).isReported(); },
     Decodes<AchivementsDAO>},
    {PlayerCareer::scoreFilename, [] { PlayerCareer::instance(); },
     [] {
         PlayerCareer::instance().GetStageScore("a").stars = 1;
         PlayerCareer::instance().Save();
     },
     [] { return PlayerCareer::instance().TotalNumberOfStars() == 1; }, Decodes<CareerScoreDAO>},
};

// The local storage, except that reading one file fails as a broken disk would.
class FailingReads : public QZLocalFileIO {
public:
    explicit FailingReads(std::string name) : name_(std::move(name)) {}
    // Both ways of reading a file's contents are overridden, so neither can slip past. Writes and
    // existence checks are not overridden, so the file still looks present and only its bytes
    // can't be had.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override {
        Check(path);
        return QZLocalFileIO::Read(path);
    }
    std::unique_ptr<std::istream> FileReadStream(const std::string& path) override {
        Check(path);
        return QZLocalFileIO::FileReadStream(path);
    }

private:
    void Check(const std::string& path) const {
        if (path == name_) throw Error("Can't read " + path + ": Input/output error");
    }
    std::string name_;
};

// A file size limit below the corrupt file: no copy of it fits, small records do. Stands in for a
// nearly full disk and works for any user.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default, going over RLIMIT_FSIZE kills the process with SIGXFSZ. Ignored, the signal
        // turns into a failed write (EFBIG), which is what the owners have to cope with.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        // Only the soft limit is lowered, so the destructor can raise it again without privileges.
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // Whether a file larger than the limit really can't be written here.
    bool Holds(const fs::path& probe) const {
        if (!set_) return false;
        bool written;
        {
            std::ofstream out(probe, std::ios::binary);
            // Writes 16 KiB, twice the limit. The flush hands the data to the system before good()
            // is read, so a refused write is seen, and the block closes the stream before the
            // probe is removed.
            out << std::string(2 * static_cast<size_t>(kBytes), 'p') << std::flush;
            written = out.good();
        }
        fs::remove(probe);
        return !written;
    }
    // Below the 61 KiB of the corrupt file and above what a small record needs. Holds() probes
    // with this constant, whatever limit the constructor was given.
    static constexpr rlim_t kBytes = 8 * 1024;

private:
    rlimit saved_{};
    bool set_ = false;
};

void PrintTo(const Owner& owner, std::ostream* out) {
    *out << owner.file;
}

enum class Trouble { BackupNameIsAFolder, DiskTooFullForACopy, NoReadPermission, StorageFailsReads };

struct Case {
    const char* name;
    Trouble trouble;
};

const Case kCases[] = {
    {"backup name is a folder", Trouble::BackupNameIsAFolder},
    {"disk too full for a copy", Trouble::DiskTooFullForACopy},
    {"no read permission", Trouble::NoReadPermission},
    {"storage fails reads", Trouble::StorageFailsReads},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SaveFileOwnersTest : public ProfileFixture,
                           public ::testing::WithParamInterface<std::tuple<Owner, Case>> {
protected:
    // The test may return early through GTEST_SKIP with the file still unreadable, so the
    // permissions are put back here. The error code overload keeps a missing file from throwing in
    // TearDown.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dataDir.File(owner().file), fs::perms::owner_read | fs::perms::owner_write, ec);
        ProfileFixture::TearDown();
    }
    const Owner& owner() const { return std::get<0>(GetParam()); }
    const Case& row() const { return std::get<1>(GetParam()); }
    size_t ErrorsNaming(const engine::Log::Capture& log, const std::string& part) const {
        size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos;
        return n;
    }
};

TEST_P(SaveFileOwnersTest, BytesAreKeptAndTheOwnerWorksInMemory) {
    const std::string file = owner().file;
    const std::string backup = file + ".bad";
    // Never a record: the first varint never ends. As large as a rich save.
    const std::string corrupt(61 * 1024, '\xFF');
    // The file and the trouble are set up before the owner is first opened, because loading is
    // where a bad or unreadable file is dealt with.
    dataDir.WriteFile(file, corrupt);

    std::optional<FileSizeLimit> limit;
    bool movedAside = false;
    switch (row().trouble) {
        case Trouble::BackupNameIsAFolder:
            // With a child inside, the folder can neither be replaced by a rename nor removed by a
            // plain remove, so the backup name stays blocked.
            fs::create_directories(dataDir.File(backup) / "inside");
            break;
        case Trouble::DiskTooFullForACopy:
            dataDir.WriteFile(backup, "an older backup");
            limit.emplace(FileSizeLimit::kBytes);
            if (!limit->Holds(dataDir.File("probe")))
                GTEST_SKIP() << "a file size limit can't be set here, so a full disk can't be made";
            // A rename moves the file without writing its bytes again, so the limit doesn't stop
            // it. Here, alone of the four troubles, the corrupt bytes end up under the backup
            // name, in place of the older backup.
            movedAside = true;
            break;
        case Trouble::NoReadPermission: {
            fs::permissions(dataDir.File(file), fs::perms::none);
            // Root reads files whatever their permission bits, so the obstacle is tried out before
            // it is relied on.
            if (std::ifstream(dataDir.File(file)).is_open())
                GTEST_SKIP() << "permission bits don't stop this user (root); the row where the storage "
                                "fails reads covers an unreadable file";
            break;
        }
        case Trouble::StorageFailsReads:
            QZFileIO::SetInstanceForTests(std::make_unique<FailingReads>(file));
            break;
    }

    engine::Log::Capture log;
    owner().open();
    EXPECT_FALSE(owner().changed());  // a fresh record
    owner().change();
    EXPECT_TRUE(owner().changed());
    // The limit and the permissions are lifted before the checks, so that the test itself can read
    // the files.
    limit.reset();
    fs::permissions(dataDir.File(file), fs::perms::owner_read | fs::perms::owner_write);

    if (movedAside) {
        // EXPECT_TRUE on a comparison keeps a failure from printing both long byte strings, as
        // EXPECT_EQ would.
        EXPECT_TRUE(dataDir.ReadFile(backup) == corrupt);
        EXPECT_TRUE(owner().decodes(dataDir.ReadFile(file)));
        EXPECT_EQ(ErrorsNaming(log, "its bytes are kept in " + backup), 1u);
    } else {
        // The bytes couldn't be put aside, so the file must be untouched even after a change. The
        // owner says once that it leaves the file alone, and at least once that a save was
        // dropped, since the number of save attempts isn't fixed.
        EXPECT_TRUE(dataDir.ReadFile(file) == corrupt);
        EXPECT_EQ(ErrorsNaming(log, "leaves " + file + " as it is"), 1u);
        EXPECT_GE(ErrorsNaming(log, "Did not save " + file), 1u);
        if (row().trouble == Trouble::BackupNameIsAFolder)
            EXPECT_TRUE(fs::is_directory(dataDir.File(backup)));
        else
            EXPECT_FALSE(fs::exists(dataDir.File(backup)));
    }
}

// googletest allows only letters, digits and underscores in a test name: player.bytes with the
// first trouble becomes player_bytes_backup_name_is_a_folder. The cast matters because isalnum is
// undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Owner, Case>>& info) {
    std::string name = std::string(std::get<0>(info.param).file) + "_" + std::get<1>(info.param).name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryOwner, SaveFileOwnersTest,
                         ::testing::Combine(::testing::ValuesIn(kOwners), ::testing::ValuesIn(kCases)),
                         CaseName);

}  // namespace
