// A room match between two copies of the bocce program on one machine: the match server program pairs
// and referees them, the local backend logs them in and hands the match server the tokens it gave out.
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
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/server/FreePortPair.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestSupport.h"

extern char** environ;

namespace {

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
    ~ServerProgram() {
        if (pid_ <= 0) return;
        kill(pid_, SIGINT);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    bool running() const { return pid_ > 0; }

private:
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

std::string LastLines(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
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
    ServerProgram server(port, users, base.File("server.txt"));
    ASSERT_TRUE(server.running());
    // Listening before the players look for it (they would retry anyway).
    for (int i = 0; i < 200 && ReadAll(base.File("server.txt")).find("matchmaking") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    // The room list comes from the backend and the match from the other program: the script waits for
    // what they bring. The throws wait for their turns; those left over once the match is won are refused.
    std::string script =
        "tap collect\ntap multiplayer\ntap online rooms\nwait for \"Entry fee: 50\"\ntap 1\n"
        "wait for \"[NewMenuScene] GameScreen\" 120\n";
    for (int i = 0; i < 40; ++i) script += "throw 0 -8\n";
    script +=
        "wait for \"tap to continue\" 120\ntap tap to continue\nwait for \"[NewMenuScene] RoomSelect\"\n";
    base.WriteFile("script.txt", script);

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
        const std::string out = (player.data / "out.txt").string(), err = (player.data / "err.txt").string();
        // A bound on a run that goes wrong: the match takes seconds.
        const std::string command = std::string(DeploymentSecrets::kPathVariable) + "='" +
                                    base.File(".secrets.json").string() + "' timeout 600 '" + BOCCE_PROGRAM +
                                    "' --data-dir '" + player.data.string() + "' --seed " +
                                    std::to_string(i + 3) + " --script '" + base.File("script.txt").string() +
                                    "' </dev/null >'" + out + "' 2>'" + err + "'";
        runs.emplace_back([&player, command] {
            const int raw = std::system(command.c_str());
            player.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        });
    }
    for (std::thread& run : runs) run.join();

    int winners = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        SCOPED_TRACE("player " + std::to_string(i + 1));
        std::ifstream out(player.data / "out.txt");
        for (std::string line; std::getline(out, line);) player.lines.push_back(line);
        ASSERT_EQ(player.status, 0) << ReadAll(player.data / "err.txt") << "\nThe screens' last lines:\n"
                                    << LastLines(player.lines, 40) << "\nThe match server:\n"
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

}  // namespace
