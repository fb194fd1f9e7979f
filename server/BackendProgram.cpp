// bocce-backend: the game's backend on this machine, so that a person can play online, keep a cloud save
// and see the leaderboards, the prizes and the coupons work. Everything it keeps is in its data folder:
// its keys (keys.json, made at the first start), its state (state.json, written at every change), the
// coupon codes (coupons.txt, read at every coupon request) and, when present, the room table it sends
// (rooms.json, the game's room table format). It writes the match server's user table as players log in.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "server/BackendServer.h"
#include "server/BackendWire.h"
#include "server/StopSignals.h"

namespace {

// The defaults named here are set separately in main, so a change to one needs a change to the
// other.
constexpr const char* kUsage =
    "usage: bocce-backend --port N --data DIR [--users FILE] [--secrets FILE] [--match-server URL]\n"
    "                     [--competition-seconds N]\n"
    "  --port N                 listen on 127.0.0.1:N (0: a free port, printed)\n"
    "  --data DIR               keys, state, coupons.txt and rooms.json live here\n"
    "  --users FILE             the match server's user table (default DIR/match-users.txt)\n"
    "  --secrets FILE           write the game's secrets file for this backend there\n"
    "  --match-server URL       the matchmaking address the secrets file names\n"
    "  --competition-seconds N  length of each test competition (default 3600)\n";

// Written when the data folder has no coupons.txt. The coupon reader skips lines that begin with
// #, so BOCCE100 is the one code this text defines.
constexpr const char* kCouponsExample =
    "# One coupon a line: CODE AMOUNT (coins; a code typed with \"od\" before it pays premium currency).\n"
    "# A code is redeemed once.\n"
    "BOCCE100 100\n";

// None means that the file could not be opened; an empty file gives an empty text. Keys relies on
// that difference to tell a first start from a damaged key file.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Status 2 is for mistakes on the command line, apart from the 1 that Fail returns for trouble
// with files or the server.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "bocce-backend: %s\n", message.c_str());
    return 2;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "bocce-backend: %s\n", message.c_str());
    return 1;
}

// The keys that the game signs with, made once for this data folder.
std::optional<std::pair<std::string, std::string>> Keys(const std::filesystem::path& file) {
    if (std::optional<std::string> text = ReadFile(file)) {
        // With exceptions turned off, text that is not JSON gives a discarded value, which is not
        // an object and so fails the test below. A missing member reads as null and fails the same
        // string test as one of the wrong kind.
        nlohmann::json keys = nlohmann::json::parse(*text, nullptr, false);
        if (!keys.is_object() || !keys.value("publicKey", nlohmann::json()).is_string() ||
            !keys.value("privateKey", nlohmann::json()).is_string())
            return std::nullopt;
        return std::pair{keys["publicKey"].get<std::string>(), keys["privateKey"].get<std::string>()};
    }
    // Reached when there was no key file to read. A damaged one ends in none above instead of
    // being replaced, because a game that holds the old keys could no longer sign for this
    // backend.
    std::pair<std::string, std::string> made{"public-" + backendserver::wire::RandomHex(8),
                                             backendserver::wire::RandomHex(16)};
    nlohmann::json keys = {{"publicKey", made.first}, {"privateKey", made.second}};
    // Keys that did not reach the disk are not used, since the next start would make different
    // ones.
    if (!backendserver::WriteAtomically(file, keys.dump(2) + "\n", true)) return std::nullopt;
    return made;
}

}  // namespace

int main(int argc, char** argv) {
    // Optional, because 0 is a valid port and cannot stand for a missing option.
    std::optional<long> port;
    std::filesystem::path data, users, secrets;
    std::string matchServer;
    long seconds = 3600;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        const bool takesValue = arg == "--port" || arg == "--data" || arg == "--users" ||
                                arg == "--secrets" || arg == "--match-server" ||
                                arg == "--competition-seconds";
        // Tested before the value is fetched, so an unknown option at the end of the line is
        // reported as unknown and not as lacking a value.
        if (!takesValue) return Refuse("unknown option " + arg + " (--help lists them)");
        if (i + 1 >= argc) return Refuse(arg + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--port" || arg == "--competition-seconds") {
            std::optional<int64_t> number = backendserver::wire::ParseInteger(value);
            // The range check makes the later narrowing exact: a port up to 65535 fits uint16_t.
            // The upper limit for a competition is 365 days of seconds.
            const long low = arg == "--port" ? 0 : 1, high = arg == "--port" ? 65535 : 31536000;
            if (!number || *number < low || *number > high)
                return Refuse(arg + " wants a number from " + std::to_string(low) + " to " +
                              std::to_string(high));
            if (arg == "--port")
                port = long(*number);
            else
                seconds = long(*number);
        } else if (arg == "--data") {
            data = value;
        } else if (arg == "--users") {
            users = value;
        } else if (arg == "--secrets") {
            secrets = value;
        } else {
            matchServer = value;
        }
    }
    if (!port || data.empty()) return Refuse("--port and --data are needed (--help lists the options)");
    // Settled after the loop, so that --data and --users may come in either order.
    if (users.empty()) users = data / "match-users.txt";

    std::error_code error;
    std::filesystem::create_directories(data, error);
    // A folder that already exists is not an error here.
    if (error) return Fail("cannot make " + data.string() + ": " + error.message());
    std::optional<std::pair<std::string, std::string>> keys = Keys(data / "keys.json");
    if (!keys) return Fail((data / "keys.json").string() + " cannot be read or written");
    // The start goes on even when the example cannot be written: a coupon file that does not open
    // adds no codes.
    if (!std::filesystem::exists(data / "coupons.txt"))
        backendserver::WriteAtomically(data / "coupons.txt", kCouponsExample);

    // Done before the server makes its threads, because a new thread inherits the signal mask of
    // the one that creates it. The stop signal is then left for WaitForStop at the end of main.
    const sigset_t stopSignals = serverprograms::BlockStopSignals();

    backendserver::BackendServer::Options options;
    options.publicKey = keys->first;
    options.privateKey = keys->second;
    options.port = uint16_t(*port);
    options.stateFile = data / "state.json";
    // Recorded requests are kept in memory, which would grow for as long as the program runs.
    options.recordRequests = false;
    options.log = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed line by line, so that a log read through a pipe shows a request when it happens.
        std::fflush(stdout);
    };
    // An optional lets the server be built inside the try block and destroyed at a chosen moment
    // below. The constructor throws when the port is taken or the state file cannot be understood.
    std::optional<backendserver::BackendServer> server;
    try {
        server.emplace(std::move(options));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    server->RunTestCompetition(std::chrono::seconds(seconds));
    server->ReadCouponsFrom(data / "coupons.txt");
    // Read once at the start, unlike the coupons, so a changed room table needs a restart.
    if (std::optional<std::string> rooms = ReadFile(data / "rooms.json")) {
        if (nlohmann::json::parse(*rooms, nullptr, false).is_discarded())
            std::printf("%s is not JSON: the game keeps its own room table\n", (data / "rooms.json").c_str());
        else
            server->SetRooms(*rooms);
    }
    server->WriteMatchUsersTo(users);
    // The secrets name the server's address, and with --port 0 that is known only after the server
    // has been built.
    if (!secrets.empty() && !backendserver::WriteAtomically(secrets, server->GameSecrets(matchServer), true))
        return Fail("cannot write " + secrets.string());
    // Printed after the files are written, so a program that waits for this line can rely on them
    // and learn the chosen port.
    std::printf("backend %s\n", server->BaseUrl().c_str());
    std::fflush(stdout);

    serverprograms::WaitForStop(stopSignals);
    // Stops the listener and saves the state, so "stopped" is printed after both.
    server.reset();
    std::printf("stopped\n");
    return 0;
}
