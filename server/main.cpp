// bocce-match-server: the local match service as a program, so that two copies of the game on one machine
// can meet. The matchmaking endpoint listens on --port, the room endpoint on the next port; --open serves
// the match-server benches (no tokens, rooms by name, a short match per room).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "server/MatchServer.h"

int main(int argc, char** argv) {
    int port = 0;
    bool open = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--open") {
            open = true;
        } else {
            std::fprintf(stderr, "usage: bocce-match-server --port N [--open]\n");
            return 2;
        }
    }
    if (port <= 0 || port > 65534) {
        std::fprintf(stderr, "usage: bocce-match-server --port N (1 to 65534)\n");
        return 2;
    }

    // Ctrl-C and termination are taken by sigwait below, not by the server's thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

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
    std::printf("matchmaking %s room %s\n", server.MatchmakingUrl().c_str(), server.RoomUrl().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::printf("stopped\n");
    return 0;
}
