/*
 * Checks the file storage at two levels: the local one, which keeps flat-named files in the data
 * folder, and the base one, which stores nothing. The local tests write through the storage and
 * then look at the folder directly, so both the content and leftover files show up. Much of the
 * code is about failures: a bad name, a missing file, a folder in the way or a full disk must
 * raise an error and leave older content whole. Some tests change process-wide settings such as
 * the data path, a resource limit or a signal handler, and must put them back.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZFileIO.h"
#include "foundation/QZLocalFileIO.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Directory iteration has no defined order, so the names are sorted to make the listing comparable
// with a fixed list.
std::vector<std::string> FolderListing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class LocalFileIOTest : public testsupport::EngineTest {
protected:
    testsupport::TempDataDir data;
    QZLocalFileIO io;
};

TEST_F(LocalFileIOTest, DefaultStorageIsLocalUnderTheDataFolder) {
    // The cast gives null for any other storage type, so this pins which one is installed by
    // default.
    EXPECT_NE(dynamic_cast<QZLocalFileIO*>(&QZFileIO::instance()), nullptr);
    EXPECT_EQ(QZLocalFileIO::GetInternalPath(), data.Path().string());
    EXPECT_EQ(QZLocalFileIO::FullPath("player.bytes"), data.Path().string() + "/player.bytes");
    QZFileIO::instance().Write("qzuid.txt", std::string("abc"));
    EXPECT_EQ(data.ReadFile("qzuid.txt"), "abc");
}

TEST_F(LocalFileIOTest, EmptyWriteCreatesAnEmptyFile) {
    EXPECT_FALSE(io.FileExists("empty.bytes"));
    io.Write("empty.bytes", std::vector<uint8_t>{});
    EXPECT_TRUE(io.FileExists("empty.bytes"));
    auto read = io.Read("empty.bytes");
    // A present but empty result is expected here; an empty optional would mean that nothing was
    // read.
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
}

TEST_F(LocalFileIOTest, ShorterWriteLeavesNoTailAndNoTemporaryFiles) {
    // Going from 1000 bytes to 5 shows whether the old content is replaced as a whole: overwriting
    // in place without truncation would leave 995 old bytes at the end.
    io.Write("player.bytes", Bytes(std::string(1000, 'x')));
    io.Write("player.bytes", Bytes("short"));
    EXPECT_EQ(data.ReadFile("player.bytes"), "short");
    io.Write("player.bytes", std::string("text"));
    EXPECT_EQ(*io.ReadText("player.bytes"), "text");
    // The exact listing also catches a temporary file left behind by any of the three writes.
    EXPECT_EQ(FolderListing(data.Path()), std::vector<std::string>{"player.bytes"});
}

TEST_F(LocalFileIOTest, BinaryContentRoundTrips) {
    std::string all;
    // All 256 byte values include zero, carriage return and line feed, which text handling or C
    // strings would change or cut short.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    io.Write("all.bytes", Bytes(all));
    EXPECT_EQ(*io.Read("all.bytes"), Bytes(all));
    auto stream = io.FileReadStream("all.bytes");
    std::string streamed((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(streamed, all);
}

TEST_F(LocalFileIOTest, ReadTextDropsTheByteOrderMarkAndDecodesItsEncoding) {
    using testsupport::FromHex;
    // The UTF-16 LE case holds a surrogate pair: D83D DE00 combines to U+1F600, which is F0 9F 98
    // 80 in UTF-8. A surrogate without its partner becomes the replacement character U+FFFD, EF BF
    // BD, and decoding goes on with the "h". The UTF-32 LE mark FF FE 00 00 begins with the UTF-16
    // LE mark FF FE, so the longer one has to be tested first.
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain UTF-8", "h\xC3\xA9", "h\xC3\xA9"},
        {"UTF-8 mark", FromHex("EF BB BF 68 C3 A9"), "h\xC3\xA9"},
        {"UTF-16 LE", FromHex("FF FE 68 00 E9 00 3D D8 00 DE"), "h\xC3\xA9\xF0\x9F\x98\x80"},
        {"UTF-16 BE", FromHex("FE FF 00 68 00 E9"), "h\xC3\xA9"},
        {"UTF-16 lone surrogate", FromHex("FF FE 00 D8 68 00"), "\xEF\xBF\xBDh"},
        {"UTF-32 LE", FromHex("FF FE 00 00 68 00 00 00 00 F6 01 00"), "h\xF0\x9F\x98\x80"},
        {"UTF-32 BE", FromHex("00 00 FE FF 00 00 00 68"), "h"},
    };
    for (const auto& c : cases) {
        data.WriteFile("t.txt", c.bytes);
        EXPECT_EQ(*io.ReadText("t.txt"), c.text) << c.what;
    }
}

TEST_F(LocalFileIOTest, MissingFilesRaiseErrors) {
    EXPECT_THROW(io.Read("none.bytes"), QZFileIO::Error);
    EXPECT_THROW(io.ReadText("none.txt"), QZFileIO::Error);
    EXPECT_THROW(io.FileReadStream("none.bytes"), QZFileIO::Error);
    EXPECT_THROW(io.LastWriteTimeUTC("none.bytes"), QZFileIO::Error);
    fs::create_directory(data.File("folder"));
    // A folder doesn't count as a file, even though the path exists.
    EXPECT_FALSE(io.FileExists("folder"));
    EXPECT_THROW(io.Read("folder"), QZFileIO::Error);
    // A folder in the way of the target: the write fails and reports it.
    EXPECT_THROW(io.Write("folder", std::string("x")), QZFileIO::Error);
    // The failed write must not leave a temporary file beside the folder.
    EXPECT_EQ(FolderListing(data.Path()), std::vector<std::string>{"folder"});
}

// A rename moves the bytes in one step: an older target goes, a folder in the way or a missing source
// fails and leaves everything as it was.
TEST_F(LocalFileIOTest, RenameReplacesAnOlderFileButNotAFolder) {
    io.Write("a.bytes", Bytes("new"));
    io.Write("a.bytes.bad", Bytes("older"));
    io.Rename("a.bytes", "a.bytes.bad");
    EXPECT_EQ(FolderListing(data.Path()), std::vector<std::string>{"a.bytes.bad"});
    EXPECT_EQ(data.ReadFile("a.bytes.bad"), "new");

    io.Write("b.bytes", Bytes("kept"));
    fs::create_directory(data.File("b.bytes.bad"));
    EXPECT_THROW(io.Rename("b.bytes", "b.bytes.bad"), QZFileIO::Error);
    EXPECT_EQ(data.ReadFile("b.bytes"), "kept");
    EXPECT_TRUE(fs::is_directory(data.File("b.bytes.bad")));
    EXPECT_THROW(io.Rename("none.bytes", "c.bytes"), QZFileIO::Error);
    {
        engine::Log::Capture quiet;
        // A target outside the data folder fails too, and the source stays where it is.
        EXPECT_THROW(io.Rename("b.bytes", "../b.bytes"), QZFileIO::Error);
    }
    EXPECT_EQ(data.ReadFile("b.bytes"), "kept");
}

TEST_F(LocalFileIOTest, LastWriteTimeIsTheFileSystemsInUtc) {
    io.Write("a.bytes", Bytes("1"));
    auto now = std::chrono::system_clock::now();
    // Five hours back keeps the expected time well away from the present, so a storage that just
    // answers with the current time fails the check.
    fs::last_write_time(data.File("a.bytes"), std::chrono::file_clock::from_sys(now - std::chrono::hours(5)));
    auto written = io.LastWriteTimeUTC("a.bytes");
    // The one-second tolerance allows for file systems that store coarser times, yet a shift by a
    // whole time zone would still show.
    EXPECT_LT(std::chrono::abs(written - (now - std::chrono::hours(5))), std::chrono::seconds(1));
}

TEST_F(LocalFileIOTest, RefusesNamesThatAreNotFlat) {
    // Separators, dots that climb or hide, control characters and excess length are each covered.
    // The name with a zero byte is built with an explicit length, since a plain literal would end
    // at the zero and become the valid name "a".
    const std::string names[] = {"",
                                 "a/b",
                                 "/etc/passwd",
                                 "a\\b",
                                 "..",
                                 "../player.bytes",
                                 "a..b",
                                 ".",
                                 ".secrets.json",
                                 std::string("a\0b", 3),
                                 "a\nb",
                                 "tab\t",
                                 "del\x7F",
                                 std::string(QZLocalFileIO::kMaxNameLength + 1, 'n')};
    for (const auto& name : names) {
        // A fresh capture for each name ties the log check below to that name alone.
        engine::Log::Capture capture;
        EXPECT_THROW(io.Write(name, std::string("x")), QZFileIO::Error) << name;
        EXPECT_THROW(io.Write(name, Bytes("x")), QZFileIO::Error) << name;
        EXPECT_THROW(io.Read(name), QZFileIO::Error) << name;
        EXPECT_THROW(io.ReadText(name), QZFileIO::Error) << name;
        EXPECT_THROW(io.FileExists(name), QZFileIO::Error) << name;
        EXPECT_THROW(io.LastWriteTimeUTC(name), QZFileIO::Error) << name;
        EXPECT_THROW(io.FileReadStream(name), QZFileIO::Error) << name;
        EXPECT_TRUE(capture.ContainsSubstring("Refused the file name")) << name;
    }
    // None of the refused writes may have created anything.
    EXPECT_TRUE(FolderListing(data.Path()).empty());
    // The longest accepted name and ordinary punctuation still work.
    std::string longest(QZLocalFileIO::kMaxNameLength, 'n');
    // This name has exactly the maximum length, one less than the refused one, so the two together
    // pin the limit.
    io.Write(longest, std::string("ok"));
    io.Write("tournament-0.bytes", std::string("ok"));
    // A single dot inside a name and a space are accepted, unlike the double dot in "a..b".
    io.Write("a.b c_d", std::string("ok"));
    EXPECT_TRUE(io.FileExists(longest));
}

// A write that runs out of space part-way (the file size limit stands in for a full disk, and works
// for root too) reports failure and leaves the old file whole.
TEST_F(LocalFileIOTest, FailedWriteKeepsTheOldFile) {
    io.Write("player.bytes", Bytes("old content"));
    // The default action of this signal ends the process. Ignored, it lets the oversized write
    // return an error that the storage can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered; a process without privileges couldn't raise a lowered hard
    // limit again.
    rlimit small = saved;
    // 64 bytes are far fewer than the 100000 written below, so the write fails part-way.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept in a flag and checked after the limit is lifted, because the limit
    // applies to every file the process writes, including test output sent to a file.
    bool threw = false;
    try {
        io.Write("player.bytes", Bytes(std::string(100000, 'n')));
    } catch (const QZFileIO::Error&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The signal goes back to its default only after the limit is restored, so no write can meet
    // the small limit with the ending action in force.
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(threw);
    EXPECT_EQ(data.ReadFile("player.bytes"), "old content");
    EXPECT_EQ(FolderListing(data.Path()), std::vector<std::string>{"player.bytes"});
}

TEST_F(LocalFileIOTest, WriteIntoAFolderUnderARegularFileFails) {
    // A data folder under a regular file can't exist, for root too.
    data.WriteFile("plain", "x");
    engine::Application::SetDataPath(data.File("plain") / "data");
    {
        engine::Log::Capture quiet;
        EXPECT_THROW(io.Write("player.bytes", std::string("new")), QZFileIO::Error);
        // An unreachable folder gives a plain false, whereas a refused name raises an error.
        EXPECT_FALSE(io.FileExists("player.bytes"));
    }
    engine::Application::SetDataPath(data.Path());
}

TEST_F(LocalFileIOTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    // Permission bits don't stop root, so this case only runs for other users.
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder is writable";
    io.Write("player.bytes", Bytes("old"));
    // Read and execute still let the folder be listed and entered; without write, no entry can be
    // created, renamed or removed in it.
    fs::permissions(data.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(io.Write("player.bytes", Bytes("new")), QZFileIO::Error);
    // The expectation above doesn't stop the test when it fails, so the permissions come back
    // either way.
    fs::permissions(data.Path(), fs::perms::owner_all);
    EXPECT_EQ(data.ReadFile("player.bytes"), "old");
}

// This test has no fixture, so it resets the engine itself at both ends.
TEST(BaseFileIOTest, StoresNothing) {
    engine::Engine::Reset();
    testsupport::UseConfig([](ConfigBase& c) { c.debug = true; });
    QZFileIOWP wp;
    QZFileIO& base = wp;
    engine::Log::Capture capture;
    base.Write("player.bytes", std::string("x"));
    base.Write("player.bytes", Bytes("x"));
    EXPECT_FALSE(base.FileExists("player.bytes"));
    EXPECT_FALSE(base.Read("player.bytes"));
    EXPECT_FALSE(base.ReadText("player.bytes"));
    // Read reports the absence with an empty optional, but a stream has no such form and raises an
    // error; its path is logged all the same.
    EXPECT_THROW(base.FileReadStream("player.bytes"), QZFileIO::Error);
    EXPECT_THROW(base.Rename("player.bytes", "player.bytes.bad"), QZFileIO::Error);
    // With no file to ask, the base storage answers with about the current time.
    EXPECT_LT(std::chrono::abs(base.LastWriteTimeUTC("x") - engine::Clock::UtcNow()),
              std::chrono::seconds(1));
    EXPECT_TRUE(capture.Contains("Read From Path: player.bytes"));
    EXPECT_TRUE(capture.Contains("Read Text Path: player.bytes"));
    EXPECT_TRUE(capture.Contains("Read Stream From Path: player.bytes"));
    engine::Engine::Reset();
}

// A storage that overrides only Read streams what its Read gives.
TEST(BaseFileIOTest, StreamComesFromRead) {
    class Memory : public QZFileIO {
    public:
        std::optional<std::vector<uint8_t>> Read(const std::string&) override { return Bytes("mem"); }
    } memory;
    auto stream = memory.FileReadStream("any");
    std::string s((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(s, "mem");
}

}  // namespace
