// A room match between two copies of the bocce program on one machine: the match server program pairs
// and referees them, the local backend logs them in and hands the match server the tokens it gave out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/records/BackendStorageRecords.h"
#include "foundation/DeploymentSecrets.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/server/FreePortPair.h"
#include "tests/server/ProgramRuns.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestSupport.h"

namespace roommatchprogramtest {

using programruns::FindContaining;
using programruns::ReadAll;

struct Player {
    std::filesystem::path data;
    int status = -1;
    std::vector<std::string> lines;
    std::string errors;
    std::optional<PlayerModel> profile;  // at the end
};

constexpr int kCoins = 500;
// The first day's daily prize, collected on the way to the menu.
constexpr int kDailyPrize = 10;
// The first room of the built-in table.
constexpr int kFee = 50;
constexpr int kPrize = 100;

// A room match from the tapped room to the room list again. The room list comes from the backend and
// the match from the other program: the script waits for what they bring. The throws wait for their
// turns; those left over once the match is won are refused.
std::string TheMatch() {
    std::string lines = "wait for \"[NewMenuScene] GameScreen\" 120\n";
    for (int i = 0; i < 40; ++i) lines += "throw 0 -8\n";
    return lines +
           "wait for \"tap to continue\" 120\ntap tap to continue\nwait for \"[NewMenuScene] RoomSelect\"\n";
}

// Two players, each with a data folder of their own, tap the first room; matchmaking pairs them, the
// referee plays their match to its end, each sees the result screen, both paid the fee and only the
// winner was paid the prize, once.
TEST(RoomMatchProgram, TwoProgramsMeetInARoomAndPlayItsMatchToTheFeeAndThePrize) {
    testsupport::LocalBackend backend;
    testsupport::TempDataDir base;
    const std::filesystem::path users = base.File("users.txt");
    backend.WriteMatchUsersTo(users);
    const int port = servertest::FreePortPair();
    ASSERT_GT(port, 0);
    // The backend for the player ids and for the match service's login; the match server on the port.
    const std::string keys = R"("publicKey": ")" + std::string(testsupport::LocalBackend::kPublicKey) +
                             R"(", "privateKey": ")" + testsupport::LocalBackend::kPrivateKey + R"(")";
    base.WriteFile(".secrets.json",
                   R"({"QZServerConstants": {"urlBase": ")" + backend.BaseUrl() + R"(", )" + keys +
                       R"(}, "Config": {"servicesApiConfig": {"baseURL": ")" + backend.BaseUrl() + R"(", )" +
                       keys + R"(}, "matchServerUrl": "ws://127.0.0.1:)" + std::to_string(port) + R"(/"}})");
    programruns::Background server(
        {BOCCE_MATCH_SERVER_PROGRAM, "--port", std::to_string(port), "--users", users.string()},
        base.File("server.txt"));
    ASSERT_TRUE(server.running());
    // Listening before the players look for it (they would retry anyway).
    EXPECT_TRUE(programruns::WaitForText(base.File("server.txt"), "matchmaking", 30));

    const std::string script =
        "tap collect\ntap multiplayer\ntap online rooms\nwait for \"Entry fee: 50\"\ntap 1\n" + TheMatch();

    std::vector<Player> players(2);
    std::vector<std::thread> runs;
    for (size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        player.data = base.Path() / ("player" + std::to_string(i + 1));
        std::filesystem::create_directories(player.data);
        PlayerModel profile;
        profile.name = i == 0 ? "Lucia" : "Bruno";
        profile.coins = kCoins;
        base.WriteFile("player" + std::to_string(i + 1) + "/" + QZPlayerSettings::PlayerFilename,
                       ProtoSerializer().Encode(profile).value_or(""));
        runs.emplace_back([&player, &base, &script, i] {
            // A bound on a run that goes wrong: the match takes seconds.
            programruns::ScriptRun run =
                programruns::RunScript(player.data, base.File(".secrets.json"), script, int(i) + 3, 600);
            player.status = run.status;
            player.lines = std::move(run.lines);
            player.errors = std::move(run.errors);
        });
    }
    for (std::thread& run : runs) run.join();

    int winners = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        SCOPED_TRACE("player " + std::to_string(i + 1));
        ASSERT_EQ(player.status, 0) << player.errors << "\nThe screen's last lines:\n"
                                    << programruns::LastLines(player.lines, 40) << "\nThe match server:\n"
                                    << ReadAll(base.File("server.txt"));
        const int search = FindContaining(player.lines, "[NewMenuScene] FindMatch");
        ASSERT_GE(search, 0);
        const int game = FindContaining(player.lines, "[NewMenuScene] GameScreen", search);
        ASSERT_GT(game, search);
        const int result = FindContaining(player.lines, "[NewMenuScene] WinScreen", game);
        ASSERT_GT(result, game);
        player.profile =
            ProtoSerializer().Decode<PlayerModel>(ReadAll(player.data / QZPlayerSettings::PlayerFilename));
        ASSERT_TRUE(player.profile);
        const bool won = player.profile->multiplayerWins == 1;
        winners += won ? 1 : 0;
        EXPECT_EQ(player.profile->multiplayerWins + player.profile->multiplayerLoses, 1);
        EXPECT_EQ(player.profile->coins, kCoins + kDailyPrize - kFee + (won ? kPrize : 0));
    }
    EXPECT_EQ(winners, 1);
    // Both logins reached the match server's table from the backend.
    EXPECT_GE(backend.RequestsTo("auth/deviceid").size(), 2u);
}

// scripts/servers as a person starts it, on its own folder and ports; Ctrl-C (SIGINT) stops it.
class Servers {
public:
    Servers(const std::filesystem::path& dir, int port)
        : out_(dir.string() + "-servers.txt"),
          script_({"bash", std::string(BOCCE_SOURCE_DIR) + "/scripts/servers", "--build",
                   std::filesystem::path(BOCCE_BACKEND_PROGRAM).parent_path().parent_path().string(), "--dir",
                   dir.string(), "--port", std::to_string(port), "--backend-port", "0"},
                  out_) {}
    // Once both print their addresses.
    bool Ready() const {
        return script_.running() && programruns::WaitForText(out_, "Ctrl-C stops both.", 60);
    }
    std::string Output() const { return ReadAll(out_); }
    int Stop() { return script_.Stop(); }

private:
    std::filesystem::path out_;
    programruns::Background script_;
};

// The two players' runs of one script each, side by side.
void PlayBoth(std::vector<Player>& players, const std::filesystem::path& secrets,
              const std::vector<std::string>& scripts) {
    std::vector<std::thread> runs;
    for (size_t i = 0; i < players.size(); ++i)
        runs.emplace_back([&players, &secrets, &scripts, i] {
            Player& player = players[i];
            programruns::ScriptRun run =
                programruns::RunScript(player.data, secrets, scripts[i], int(i) + 3, 600);
            player.status = run.status;
            player.lines = std::move(run.lines);
            player.errors = std::move(run.errors);
            player.profile = ProtoSerializer().Decode<PlayerModel>(
                ReadAll(player.data / QZPlayerSettings::PlayerFilename));
        });
    for (std::thread& run : runs) run.join();
}

// The player's backend id as the game stored it.
std::string StoredPid(const Player& player) {
    auto stored =
        ProtoSerializer().Decode<RequestsBackendStorage>(ReadAll(player.data / "backendStorage.bytes"));
    return stored && stored->lastKnownPid ? *stored->lastKnownPid : "";
}

// As the README says: scripts/servers starts the backend and the match server; two fresh players collect
// the daily prize and the free gift (60 coins), tap the first room (fee 50), meet and play the match to
// its result screen. The servers are stopped and started again; each player redeems a coupon of the
// backend's coupons file and they play a second match: the ids the backend gave are the same, and each
// profile holds what the fees, the prizes and the coupon make.
TEST(OnlineServersProgram, TwoFreshPlayersPlayARoomMatchAndAnotherAfterTheServersRestart) {
    testsupport::TempDataDir base;
    const std::filesystem::path dir = base.Path() / "servers", secrets = dir / "secrets.json";
    const int port = servertest::FreePortPair();
    ASSERT_GT(port, 0);
    std::vector<Player> players(2);
    const char* names[] = {"Lucia", "Bruno"};
    for (size_t i = 0; i < players.size(); ++i) players[i].data = base.Path() / names[i];

    auto played = [&](const std::string& round) {
        for (size_t i = 0; i < players.size(); ++i) {
            const Player& player = players[i];
            SCOPED_TRACE(round + ", " + names[i]);
            EXPECT_EQ(player.status, 0) << player.errors << "\nThe screen's last lines:\n"
                                        << programruns::LastLines(player.lines, 40);
            const int search = FindContaining(player.lines, "[NewMenuScene] FindMatch");
            ASSERT_GE(search, 0);
            const int result = FindContaining(player.lines, "[NewMenuScene] WinScreen", search);
            ASSERT_GT(result, search);
            ASSERT_TRUE(player.profile);
        }
    };
    std::string pids[2];
    int firstWins[2] = {0, 0};
    {
        Servers servers(dir, port);
        ASSERT_TRUE(servers.Ready()) << servers.Output();
        EXPECT_NE(servers.Output().find("backend http://127.0.0.1:"), std::string::npos);
        EXPECT_NE(servers.Output().find("matchmaking ws://127.0.0.1:" + std::to_string(port) + "/"),
                  std::string::npos);
        std::vector<std::string> scripts;
        for (const char* name : names)
            scripts.push_back(std::string("type ") + name +
                              "\ntap done\ntap collect\ntap free $50(coin)\nwait for \"Coins 60\"\n"
                              "tap multiplayer\ntap online rooms\nwait for \"Entry fee: 50\"\ntap 1\n" +
                              TheMatch());
        PlayBoth(players, secrets, scripts);
        played("first match");
        if (HasFatalFailure()) return;
        int winners = 0;
        for (size_t i = 0; i < players.size(); ++i) {
            const PlayerModel& profile = *players[i].profile;
            firstWins[i] = profile.multiplayerWins;
            winners += profile.multiplayerWins;
            EXPECT_EQ(profile.multiplayerWins + profile.multiplayerLoses, 1);
            EXPECT_EQ(profile.coins, kDailyPrize + 50 - kFee + profile.multiplayerWins * kPrize);
            pids[i] = StoredPid(players[i]);
            EXPECT_FALSE(pids[i].empty());
        }
        EXPECT_EQ(winners, 1);
        EXPECT_EQ(servers.Stop(), 0);
    }
    // Stopped: the secrets no longer name servers that are gone.
    EXPECT_FALSE(std::filesystem::exists(secrets));
    const nlohmann::json before = nlohmann::json::parse(ReadAll(dir / "backend" / "state.json"));
    base.WriteFile("servers/backend/coupons.txt", "LUCIA100 100\nBRUNO100 100\n");

    Servers servers(dir, port);
    ASSERT_TRUE(servers.Ready()) << servers.Output();
    std::vector<std::string> scripts;
    for (const char* code : {"LUCIA100", "BRUNO100"})
        scripts.push_back(std::string("tap coupons\ntype ") + code +
                          "\ntap redeem\nwait for \"Coupon redeemed, added 100 balls!\"\ntap done\n"
                          "tap multiplayer\ntap online rooms\nwait for \"Entry fee: 50\"\ntap 1\n" +
                          TheMatch());
    PlayBoth(players, secrets, scripts);
    played("second match");
    if (HasFatalFailure()) return;
    const nlohmann::json after = nlohmann::json::parse(ReadAll(dir / "backend" / "state.json"));
    // The same players and the same match-service users: nothing new was given out.
    EXPECT_EQ(after["players"], before["players"]);
    EXPECT_EQ(after["players"].size(), 2u);
    EXPECT_EQ(after["devices"].size(), 2u);
    for (const auto& [device, user] : before["devices"].items())
        EXPECT_EQ(after["devices"][device]["userId"], user["userId"]);
    int winners = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerModel& profile = *players[i].profile;
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(StoredPid(players[i]), pids[i]);
        const int secondWin = profile.multiplayerWins - firstWins[i];
        winners += secondWin;
        EXPECT_EQ(profile.multiplayerWins + profile.multiplayerLoses, 2);
        EXPECT_EQ(profile.coins, kDailyPrize + 50 - 2 * kFee + 100 + profile.multiplayerWins * kPrize);
    }
    EXPECT_EQ(winners, 1);
}

}  // namespace roommatchprogramtest
