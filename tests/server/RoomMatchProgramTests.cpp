// Room matches between copies of the bocce program on one machine, played through their terminals: the
// match server program pairs and referees them (or the server in this process answers as scripted), the
// local backend logs them in and hands the match server the tokens it gave out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/DeploymentSecrets.h"
#include "online/records/QZBocceRecords.h"
#include "online/screens/OnlineBocceGameType.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "savedata/records/ProtoSerializer.h"
#include "server/MatchServer.h"
#include "tests/server/FreePortPair.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestSupport.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The match server program on the port, with the user table file; stopped with Ctrl-C at the end.
class ServerProgram {
public:
    ServerProgram(int port, const std::filesystem::path& users, const std::filesystem::path& out) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::string portText = std::to_string(port), usersText = users.string();
        char* argv[] = {const_cast<char*>(BOCCE_MATCH_SERVER_PROGRAM),
                        const_cast<char*>("--port"),
                        portText.data(),
                        const_cast<char*>("--users"),
                        usersText.data(),
                        nullptr};
        if (posix_spawn(&pid_, BOCCE_MATCH_SERVER_PROGRAM, &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ServerProgram() { Stop(SIGINT); }
    bool running() const { return pid_ > 0; }
    // Gone at once, as a machine that dies takes it: no close reaches the players.
    void Kill() { Stop(SIGKILL); }

private:
    void Stop(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
};

struct Player {
    std::filesystem::path data;
    int status = -1;
    std::vector<std::string> lines;
    std::string errors;
    std::optional<PlayerModel> profile;  // at the end
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int FindContaining(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

constexpr int kCoins = 500;
// The first day's daily prize, collected on the way to the menu.
constexpr int kDailyPrize = 10;
// The first room of the built-in table.
constexpr int kFee = 50;
constexpr int kPrize = 100;
// From the menu to the first room's search, each step waiting for what it needs on the screen.
constexpr const char* kToTheFirstRoom =
    "tap collect\ntap multiplayer\ntap online rooms\nwait for \"Entry fee: 50\" 60\ntap 1\n";

class RoomMatchProgram : public ::testing::Test {
protected:
    void TearDown() override {
        for (std::thread& run : runs)
            if (run.joinable()) run.join();
    }

    // The players' secrets: the backend for the player ids and for the match service's login, the
    // matchmaking address, and any further settings (`more`, JSON members after a comma).
    void WriteSecrets(const std::string& matchmakingUrl, const std::string& more = "") {
        const std::string keys = R"("publicKey": ")" + std::string(testsupport::LocalBackend::kPublicKey) +
                                 R"(", "privateKey": ")" + testsupport::LocalBackend::kPrivateKey + R"(")";
        base.WriteFile(".secrets.json",
                       R"({"QZServerConstants": {"urlBase": ")" + backend.BaseUrl() + R"(", )" + keys +
                           R"(}, "Config": {"servicesApiConfig": {"baseURL": ")" + backend.BaseUrl() +
                           R"(", )" + keys + R"(}, "matchServerUrl": ")" + matchmakingUrl + R"(")" + more +
                           "}}");
    }

    // Runs one player a script, each in a thread of its own, on a data folder of its own with a profile
    // of kCoins coins; Finish waits for them.
    void Start(const std::vector<std::string>& scripts) {
        players.resize(scripts.size());
        for (size_t i = 0; i < scripts.size(); ++i) {
            Player& player = players[i];
            const std::string name = "player" + std::to_string(i + 1);
            player.data = base.Path() / name;
            std::filesystem::create_directories(player.data);
            PlayerModel profile;
            profile.name = i == 0 ? "Lucia" : "Bruno";
            profile.coins = kCoins;
            base.WriteFile(name + "/" + QZPlayerSettings::PlayerFilename,
                           ProtoSerializer().Encode(profile).value_or(""));
            base.WriteFile(name + "/script.txt", scripts[i]);
            const std::string out = (player.data / "out.txt").string(),
                              err = (player.data / "err.txt").string();
            // A bound on a run that goes wrong: a match takes seconds.
            const std::string command =
                std::string(DeploymentSecrets::kPathVariable) + "='" + base.File(".secrets.json").string() +
                "' timeout 600 '" + BOCCE_PROGRAM + "' --data-dir '" + player.data.string() + "' --seed " +
                std::to_string(i + 3) + " --script '" + (player.data / "script.txt").string() +
                "' </dev/null >'" + out + "' 2>'" + err + "'";
            runs.emplace_back([&player, command] {
                const int raw = std::system(command.c_str());
                player.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            });
        }
    }
    void Finish() {
        for (std::thread& run : runs) run.join();
        runs.clear();
        for (Player& player : players) {
            std::ifstream out(player.data / "out.txt");
            for (std::string line; std::getline(out, line);) player.lines.push_back(line);
            player.errors = ReadAll(player.data / "err.txt");
            player.profile = ProtoSerializer().Decode<PlayerModel>(
                ReadAll(player.data / QZPlayerSettings::PlayerFilename));
        }
    }
    // Every player's screen has shown the text, within the wall-clock bound.
    bool AllShown(const std::string& text, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (const Player& player : players)
            while (ReadAll(player.data / "out.txt").find(text) == std::string::npos)
                if (std::chrono::steady_clock::now() > end)
                    return false;
                else
                    std::this_thread::sleep_for(50ms);
        return true;
    }
    // A cancelled match left the player where it started: the fee back, neither a win nor a loss.
    static void ExpectRefunded(const Player& player) {
        ASSERT_TRUE(player.profile);
        EXPECT_EQ(player.profile->coins, kCoins + kDailyPrize);
        EXPECT_EQ(player.profile->multiplayerWins, 0);
        EXPECT_EQ(player.profile->multiplayerLoses, 0);
    }

    testsupport::LocalBackend backend;
    testsupport::TempDataDir base;
    std::vector<Player> players;
    std::vector<std::thread> runs;
};

// Two players, each with a data folder of their own, tap the first room; matchmaking pairs them, the
// referee plays their match to its end, each sees the result screen, both paid the fee and only the
// winner was paid the prize, once.
TEST_F(RoomMatchProgram, TwoProgramsMeetInARoomAndPlayItsMatchToTheFeeAndThePrize) {
    const std::filesystem::path users = base.File("users.txt");
    backend.WriteMatchUsersTo(users);
    const int port = servertest::FreePortPair();
    ASSERT_GT(port, 0);
    WriteSecrets("ws://127.0.0.1:" + std::to_string(port) + "/");
    ServerProgram server(port, users, base.File("server.txt"));
    ASSERT_TRUE(server.running());
    // Listening before the players look for it (they would retry anyway).
    for (int i = 0; i < 200 && ReadAll(base.File("server.txt")).find("matchmaking") == std::string::npos; ++i)
        std::this_thread::sleep_for(50ms);

    std::string script = kToTheFirstRoom;
    for (int i = 0; i < 40; ++i) script += "throw 0 -8\n";
    script += "tap tap to continue\nwait for \"Entry fee: 50\" 60\n";
    Start({script, script});
    Finish();

    int winners = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        SCOPED_TRACE("player " + std::to_string(i + 1));
        ASSERT_EQ(player.status, 0) << player.errors;
        const int search = FindContaining(player.lines, "[NewMenuScene] FindMatch");
        ASSERT_GE(search, 0);
        const int game = FindContaining(player.lines, "[NewMenuScene] GameScreen", search);
        ASSERT_GT(game, search);
        const int result = FindContaining(player.lines, "[NewMenuScene] WinScreen", game);
        ASSERT_GT(result, game);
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

// The room's server cancels the match as it starts. The dialog takes the player's tap and leads back to
// the rooms; a player who closes the game at the dialog has the fee back all the same.
TEST_F(RoomMatchProgram, ACancelledMatchGivesTheFeeBackWhetherTheDialogIsTappedOrTheGameIsClosed) {
    matchserver::MatchServer server;
    ASSERT_TRUE(server.Start());
    server.SetMatchResult({.RoomAuthToken = "room-token",
                           .RoomName = "Room 1",
                           .Players = {"someone", "someone else"},
                           .PlayerData = {"", ""}});
    QZBocce::BocceState cancelled;
    cancelled.State = QZBocce::CommandState::CancelMatchError;
    cancelled.Index = 1;
    server.PushState(proto::Encode(cancelled).value_or(""));
    WriteSecrets(server.MatchmakingUrl());

    const std::string atTheDialog = std::string(kToTheFirstRoom) + "wait for \"Match Cancelled\" 120\n";
    Start({atTheDialog + "tap ok\nwait for \"Entry fee: 50\" 60\n", atTheDialog});
    Finish();
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE("player " + std::to_string(i + 1));
        const Player& player = players[i];
        ASSERT_EQ(player.status, 0) << player.errors;
        const int dialog = FindContaining(player.lines, OnlineBocceGameType::kCancelText);
        ASSERT_GE(dialog, 0);
        ExpectRefunded(player);
    }
    // The tap led back to the room list.
    EXPECT_GT(FindContaining(players[0].lines, "Entry fee: 50", FindContaining(players[0].lines, "> tap ok")),
              0);
}

// The match server dies in the first turn of a match. Neither player gets an end from it; after the
// setting's time without a server, each is told, and the match ends as cancelled with the fee back.
TEST_F(RoomMatchProgram, AMatchWhoseServerIsKilledEndsAsCancelledWithTheFeeBack) {
    const std::filesystem::path users = base.File("users.txt");
    backend.WriteMatchUsersTo(users);
    const int port = servertest::FreePortPair();
    ASSERT_GT(port, 0);
    WriteSecrets("ws://127.0.0.1:" + std::to_string(port) + "/", R"(, "matchServerGoneSeconds": 5)");
    ServerProgram server(port, users, base.File("server.txt"));
    ASSERT_TRUE(server.running());
    for (int i = 0; i < 200 && ReadAll(base.File("server.txt")).find("matchmaking") == std::string::npos; ++i)
        std::this_thread::sleep_for(50ms);

    const std::string script = std::string(kToTheFirstRoom) +
                               "wait for \"Match Cancelled\" 180\ntap ok\nwait for \"Entry fee: 50\" 60\n";
    Start({script, script});
    // Both are in the match, its first turn open.
    const bool playing = AllShown("Throw Palina", 180s);
    server.Kill();
    Finish();
    ASSERT_TRUE(playing);
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE("player " + std::to_string(i + 1));
        const Player& player = players[i];
        ASSERT_EQ(player.status, 0) << player.errors;
        EXPECT_GE(FindContaining(player.lines, OnlineBocceGameType::kServerGoneText), 0);
        ExpectRefunded(player);
    }
}

}  // namespace
