// The program bocce-backend with copies of the game: its options, the menu screens that show what it sends
// (the coupons, the leaderboards, the prizes pop-up) and a profile restored from its cloud copy.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/server/ProgramRuns.h"
#include "tests/support/TestSupport.h"

namespace backendprogramtest {

using programruns::FindContaining;
using programruns::ReadAll;

// The program on a free port with the data folder; its secrets file for the game beside it.
class Backend {
public:
    Backend(const std::filesystem::path& data, std::vector<std::string> more = {})
        : out_(data.string() + "-backend.txt"),
          secrets_(data.string() + "-secrets.json"),
          program_(Arguments(data, std::move(more)), out_) {}
    // Once it prints its address.
    bool Ready() const { return program_.running() && programruns::WaitForText(out_, "backend http://", 30); }
    const std::filesystem::path& secrets() const { return secrets_; }
    std::string Output() const { return ReadAll(out_); }

private:
    std::vector<std::string> Arguments(const std::filesystem::path& data,
                                       std::vector<std::string> more) const {
        std::vector<std::string> argv = {
            BOCCE_BACKEND_PROGRAM, "--port", "0", "--data", data.string(), "--secrets", secrets_.string()};
        argv.insert(argv.end(), more.begin(), more.end());
        return argv;
    }

    std::filesystem::path out_;
    std::filesystem::path secrets_;
    programruns::Background program_;
};

std::optional<PlayerModel> Profile(const std::filesystem::path& data) {
    return ProtoSerializer().Decode<PlayerModel>(ReadAll(data / QZPlayerSettings::PlayerFilename));
}

const std::string kFreshStart =
    "type Ann\ntap done\ntap collect\ntap free $50(coin)\nwait for \"Coins 60\"\n";

TEST(BackendProgramTest, HelpGoesToStandardOutputAndABadOptionIsRefusedOnOneLine) {
    testsupport::TempDataDir dir;
    struct Case {
        std::string arguments;
        int status;
        std::string out;  // a part of the standard output
        std::string err;  // the standard error, whole
    };
    const std::string data = " --data '" + dir.File("data").string() + "'";
    const Case cases[] = {
        {"--help", 0, "usage: bocce-backend --port N --data DIR", ""},
        {"--port 1 --bogus", 2, "", "bocce-backend: unknown option --bogus (--help lists them)\n"},
        {"--port 65536" + data, 2, "", "bocce-backend: --port wants a number from 0 to 65535\n"},
        {"--port seven" + data, 2, "", "bocce-backend: --port wants a number from 0 to 65535\n"},
        {"--port 0", 2, "", "bocce-backend: --port and --data are needed (--help lists the options)\n"},
        {"--data", 2, "", "bocce-backend: --data needs a value\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string command = "'" + std::string(BOCCE_BACKEND_PROGRAM) + "' " + c.arguments + " >'" +
                                    dir.File("out").string() + "' 2>'" + dir.File("err").string() + "'";
        const int raw = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status);
        EXPECT_NE(dir.ReadFile("out").find(c.out), std::string::npos) << dir.ReadFile("out");
        EXPECT_EQ(dir.ReadFile("err"), c.err);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("data")));
}

// A fresh player redeems the backend's example coupon (its coins are credited once; the second try reads
// as the screen says), opens the leaderboards from the competition button (the backend's players and the
// player's own place) and the online rooms (the backend's room table), and, once the competition is over,
// the next start shows the prize in the pop-up and pays it.
TEST(BackendProgramTest, TheMenuScreensShowTheCouponTheLeaderboardsAndThePrizeTheBackendSends) {
    testsupport::TempDataDir dir;
    const std::filesystem::path data = dir.Path() / "backend", player = dir.Path() / "Ann";
    std::filesystem::create_directories(data);
    dir.WriteFile("backend/rooms.json", R"({"minVersion": 0, "rooms": [{"roomSprite": "room rookie",
        "ribbonSprite": "green", "coinSprite": "coin", "fee": 20, "prize": 30, "room": 2, "score": 1,
        "scoreToWin": 12, "arenaType": 0, "EloRatingK": 16, "roomVersion": 1, "gameType": "bocceBalls",
        "gameConfigToken": ""}]})");
    {
        Backend backend(data);
        ASSERT_TRUE(backend.Ready()) << backend.Output();
        programruns::ScriptRun run = programruns::RunScript(
            player, backend.secrets(),
            kFreshStart +
                "tap coupons\ntype BOCCE100\ntap redeem\nwait for \"Coupon redeemed, added 100 balls!\"\n"
                "wait for \"Coins 160\"\ntap redeem\nwait for \"Coupon already redeemed\"\ntap done\n"
                // The menu's tenth button once the cross-promotion icons have come.
                "wait for \"League:\"\nwait for \"Orvane Games\"\ntap 10\nwait for \"Rosa\"\nwait 0.1\n"
                "back\nwait for \"Single Player\"\ntap multiplayer\ntap online rooms\n"
                "wait for \"Entry fee: 20\"\n",
            3);
        ASSERT_EQ(run.status, 0) << run.errors;
        const int board = FindContaining(run.lines, "[NewMenuScene] Leaderboards");
        ASSERT_GE(board, 0);
        const int first = FindContaining(run.lines, "1.  Rosa  900", board);
        EXPECT_GT(first, board);
        // The player, ranked last with no score yet, and the bar with the player's place.
        const int own = FindContaining(run.lines, "5.  Player-", first);
        EXPECT_GT(own, first);
        const int you = FindContaining(run.lines, "You:", own);
        ASSERT_GT(you, own);
        ASSERT_LT(size_t(you) + 1, run.lines.size());
        EXPECT_EQ(run.lines[size_t(you) + 1], "5.");
        // The backend's one room.
        const int rooms = FindContaining(run.lines, "[NewMenuScene] RoomSelect", you);
        ASSERT_GT(rooms, you);
        EXPECT_EQ(FindContaining(run.lines, "Entry fee: 50", rooms), -1);
        std::optional<PlayerModel> profile = Profile(player);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->coins, 160);
    }
    // The competition is over while the backend is stopped.
    nlohmann::json stopped = nlohmann::json::parse(ReadAll(data / "state.json"));
    stopped["competition"]["endSeconds"] =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() -
        1;
    dir.WriteFile("backend/state.json", stopped.dump());
    Backend backend(data);
    ASSERT_TRUE(backend.Ready()) << backend.Output();
    programruns::ScriptRun run = programruns::RunScript(
        player, backend.secrets(),
        "wait for \"Competition Prizes\"\nwait 0.1\ntap close\nwait for \"Leaderboards\"\n", 3);
    ASSERT_EQ(run.status, 0) << run.errors;
    const int popUp = FindContaining(run.lines, "[NewMenuScene] Prizes");
    ASSERT_GE(popUp, 0);
    EXPECT_GT(FindContaining(run.lines, "Competition League", popUp), popUp);
    EXPECT_GT(FindContaining(run.lines, "Place 5", popUp), popUp);
    std::optional<PlayerModel> profile = Profile(player);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->coins, 260);
    // Acknowledged: the backend gives it no more.
    const nlohmann::json state = nlohmann::json::parse(ReadAll(data / "state.json"));
    ASSERT_EQ(state["prizes"].size(), 5u);  // the backend's own four players and Ann
    int acknowledged = 0;
    for (const auto& [pid, prize] : state["prizes"].items())
        acknowledged += pid.rfind("pid-", 0) == 0 && prize["acknowledged"].get<bool>() ? 1 : 0;
    EXPECT_EQ(acknowledged, 1);
}

// The cloud save: the snapshot sync starts once the player has logged in with the social network, here
// its stand-in with a test token that names the account. One data folder logs in and uploads its profile;
// a fresh one logging in with the same token is offered the cloud copy and, taking it, has that profile.
TEST(BackendProgramTest, AProfileSavedToTheCloudIsRestoredInAFreshDataFolderOfTheSamePlayer) {
    testsupport::TempDataDir dir;
    Backend backend(dir.Path() / "backend");
    ASSERT_TRUE(backend.Ready()) << backend.Output();
    nlohmann::json secrets = nlohmann::json::parse(ReadAll(backend.secrets()));
    secrets["Config"]["socialLoginStandIn"] = true;
    secrets["Config"]["facebookTestAccessToken"] = "token-of-ann";
    dir.WriteFile("secrets.json", secrets.dump());
    const std::string login =
        "tap settings\ntap login with facebook\ntap login\nwait for \"Syncing your progress\"\n";

    programruns::ScriptRun first = programruns::RunScript(
        dir.Path() / "first", dir.File("secrets.json"),
        kFreshStart + login + "wait for \"Player settings\"\ntap done\nwait for \"Coins 60\"\n", 3);
    ASSERT_EQ(first.status, 0) << first.errors;
    const nlohmann::json state = nlohmann::json::parse(ReadAll(dir.Path() / "backend" / "state.json"));
    ASSERT_EQ(state["cloud"].size(), 1u);
    EXPECT_FALSE(state["cloud"].begin().value()["files"].empty());

    programruns::ScriptRun second = programruns::RunScript(
        dir.Path() / "second", dir.File("secrets.json"),
        "type Bob\ntap done\ntap collect\n" + login +
            "wait for \"Choose Cloud or Local Version\"\ntap cloud\nwait for \"[1] Ann\"\ntap done\n"
            "wait for \"Coins 60\"\n",
        4);
    ASSERT_EQ(second.status, 0) << second.errors;
    std::optional<PlayerModel> restored = Profile(dir.Path() / "second");
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->name, "Ann");
    EXPECT_EQ(restored->coins, 60);
}

}  // namespace backendprogramtest
