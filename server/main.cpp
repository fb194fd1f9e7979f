// bocce-match-server: the local match service as a program, so that two copies of the game on one machine
// can meet. The matchmaking endpoint listens on --port, the room endpoint on the next port; --open serves
// the match-server benches (no tokens, rooms by name, a short match per room). --users FILE pairs players
// and referees their matches: FILE holds one "ACCESS_TOKEN USER_ID" line per login that the login service
// handed out; it is read again whenever a request brings a token it does not hold yet.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "server/MatchServer.h"
#include "server/StopSignals.h"

namespace {

// The user of an access token in the table file, read now.
std::optional<std::string> UserInFile(const std::string& file, const std::string& token) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string each, user;
        if (fields >> each >> user && each == token) return user;
    }
    return std::nullopt;
}

constexpr const char* kUsage = "usage: bocce-match-server --port N [--open | --users FILE]\n";

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    bool open = false;
    std::string usersFile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--open") {
            open = true;
        } else if (arg == "--users" && i + 1 < argc) {
            usersFile = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    if (open && !usersFile.empty()) {
        std::fprintf(stderr, "bocce-match-server: --open and --users exclude each other\n%s", kUsage);
        return 2;
    }
    if (port <= 0 || port > 65534) {
        std::fprintf(stderr, "usage: bocce-match-server --port N (1 to 65534)\n");
        return 2;
    }

    const sigset_t stopSignals = serverprograms::BlockStopSignals();

    matchserver::MatchServer::Options options;
    options.matchmakingPort = static_cast<uint16_t>(port);
    options.roomPort = static_cast<uint16_t>(port + 1);
    options.log = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    // Rooms made by matchmaking play their match by the referee's rules.
    options.referee = matchserver::MatchReferee::Rules{};
    matchserver::MatchServer server(options);
    if (!server.Start()) return 1;
    if (open) server.SetOpenMode();
    if (!usersFile.empty())
        server.SetUserLookup([usersFile](const std::string& token) { return UserInFile(usersFile, token); });
    std::printf("matchmaking %s room %s\n", server.MatchmakingUrl().c_str(), server.RoomUrl().c_str());
    std::fflush(stdout);

    serverprograms::WaitForStop(stopSignals);
    server.Stop();
    std::printf("stopped\n");
    return 0;
}
