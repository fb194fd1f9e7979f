#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/BackendState.h"

namespace backendserver {

// The game's HTTP backend on this machine: a server on 127.0.0.1 serving the calls under kBasePath, for
// the tests (in-process, on a free port, in memory) and for the program bocce-backend (its state in a
// file, so that a restart loses nothing).
//
// It checks every signed request exactly as the game signs it (the raw target up to the last "&sig=",
// "ap" equal to the public key, Base64(SHA-256(signed part + body + private key)), compared in constant
// time) and answers 403 on a mismatch; it hands out single-use nonces at "client/nonce" and refuses a
// request whose "nonce" it did not hand out or that was used before (403); it gives each install id its
// own player id for good at "users/getId" (400 without one) and logs a social account in at "login/fb"
// (one account with its own player id per access token, 401 without one); it records every request
// (unless told not to); and it answers each call with what a test scripted (which overrides those it
// answers by itself; 404 for any other call). It keeps a cloud copy of the saved files per player for the
// cloud-save calls "cs/get" and "cs/update", sent by a player id it gave out with a fresh nonce (401 and
// 403 otherwise): both answer with that player's copy; a snapshot upload (one with "snapshotId") replaces
// the copy when its number is above the copy's, a per-file upload puts its files in by key, and an upload
// whose body is not the Base64 of a cloud-sync record is refused (400). It also stands for the match
// service's login: "auth/nonce", "auth/deviceid" and "auth/refresh" under the same base. For the
// leaderboard and competition calls it keeps a competition (its index, its end on the backend's clock,
// its board of scores) and the prizes of finished ones with their acknowledgement: "comp/lead",
// "comp/segmentedLead", "comp/active", "comp/getPositions", "comp/update" (with a fresh nonce),
// "getposition" (with the room table, when one is set), "comp/getPrizes", "comp/ackPrizes" and
// "facebook/getPlayerProfile" are signed and want a player id it gave out (401 otherwise); "client/time"
// and "ia/exchange" are not signed. The coupon service is "coupon?code=CODE" (unsigned): the amount of a
// known code the first time, "redeemed" after that, "no" for an unknown code. A malformed query or body
// gets 400 and never takes the server down.
class BackendServer {
public:
    static constexpr const char* kBasePath = "/api/";
    // The largest body taken: far above any save; a larger one is refused (413).
    static constexpr size_t kMaxBody = 16 << 20;

    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        // Waits this long before answering (cut short when the server stops).
        std::chrono::milliseconds delay{0};
        // Closes the connection after half of the body, with the whole length announced.
        bool drop = false;
        // Refuses the call (403) unless it is signed.
        bool signatureRequired = true;
    };

    struct Recorded {
        std::string method;
        std::string target;  // as sent: path and query, still encoded
        std::string path;    // the target's path, still encoded
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int status = 0;      // what the server answered
        std::string answer;  // and with which body

        std::optional<std::string> Header(const std::string& name) const;
        // A query value, decoded; none when the query has no such name.
        std::optional<std::string> Query(const std::string& name) const;
    };

    using CloudFile = backendserver::CloudFile;
    using CloudCopy = backendserver::CloudCopy;
    using BoardEntry = backendserver::BoardEntry;
    using DeviceUser = backendserver::DeviceUser;

    struct Options {
        std::string publicKey;
        std::string privateKey;
        uint16_t port = 0;  // 0: a free one
        // Where the state is kept; empty: in memory only. A file that is there but is not a state stops
        // the start (std::runtime_error) rather than be overwritten.
        std::filesystem::path stateFile;
        bool recordRequests = true;
        // One line per request answered: method, path and status, never the query or the body.
        std::function<void(const std::string&)> log;
    };

    // Listening when it returns; std::runtime_error when it can't.
    explicit BackendServer(Options options);
    virtual ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    uint16_t Port() const;
    // "http://127.0.0.1:<port>/api/".
    std::string BaseUrl() const;
    // The coupon service's address up to and including its query key of the code.
    std::string CouponUrl() const;
    // The game's secrets file for this backend (JSON): the backend's address and keys, the match service's
    // login here, the coupon service here and, when given, the match server's address.
    std::string GameSecrets(const std::string& matchServerUrl = "") const;

    // Every later request of `call` (a path under the base, "users/getId") gets `answer`.
    void Script(const std::string& call, Answer answer);
    // The server answers `call` by itself again.
    void Unscript(const std::string& call);
    // Every later answer to `call`, scripted or the server's own, waits at least `delay`.
    void Delay(const std::string& call, std::chrono::milliseconds delay);

    // The cloud copy of every player, and of each player yet to come, becomes `copy`.
    void SetCloud(CloudCopy copy);
    // The copy that changed last (`copy` of SetCloud before any upload): one player's, as a test has one.
    CloudCopy Cloud() const;
    // A player's copy; none before the player has one.
    std::optional<CloudCopy> CloudOf(const std::string& pid) const;
    // The copy encoded as the cloud-save calls answer.
    static std::string Encode(const CloudCopy& copy);
    // An encoded cloud-sync record read back; none when it is not one.
    static std::optional<CloudCopy> Decode(const std::string& bytes);
    static std::string Base64(const std::string& bytes);

    // The competition that the leaderboard, competition and prize calls answer about. The backend's clock
    // is the machine's unless set; the competition ends `secondsLeft` after the clock's now.
    void SetClock(std::chrono::system_clock::time_point now);
    void SetCompetition(int32_t index, int64_t secondsLeft);
    int32_t CompetitionIndex() const;
    // The running competition's board, best score first.
    std::vector<BoardEntry> Board() const;
    // Ends the running competition: the player in place i (0 first) wins coinsByPlace[i] coins, a prize
    // that "comp/getPrizes" gives until "comp/ackPrizes" acknowledges it; the next competition starts
    // with an empty board and the same length.
    void FinishCompetition(const std::vector<int32_t>& coinsByPlace);
    // Whether the player has a prize not yet acknowledged.
    bool HasPendingPrize(const std::string& pid) const;
    // The program's competition: `length` long, a few players of its own on every new board, and each
    // player who asks about it put on the board; once it is over (seen at the next call) every place wins
    // a prize (500, 300, 200 coins for the first three, 100 for the others) and the next one starts.
    void RunTestCompetition(std::chrono::seconds length);

    // The room table of the server-driven settings (the game's room table as JSON text); without one the
    // position "Rooms" carries no table and the game keeps its own.
    void SetRooms(std::string json);

    // Coupons: a code and the coins (or premium currency) it gives, once.
    void AddCoupon(const std::string& code, int32_t amount);
    // Also the codes of a file, read at each coupon request: one "CODE AMOUNT" line each, "#" comments.
    void ReadCouponsFrom(const std::filesystem::path& file);
    bool CouponRedeemed(const std::string& code) const;

    // The player id given to an install id; none before it asked.
    std::optional<std::string> PlayerIdOf(const std::string& installId) const;

    // The match service's user of a device id and the refresh token its last device login gave; none
    // before its first device login.
    std::optional<DeviceUser> UserOfDevice(const std::string& deviceId) const;
    // From now on (and at once) every access token a login handed out is in `file`, one "TOKEN USER" line
    // each, the whole table written anew each time: the match server's user table (bocce-match-server
    // --users).
    void WriteMatchUsersTo(const std::filesystem::path& file);

    std::vector<Recorded> Requests() const;
    std::vector<Recorded> RequestsTo(const std::string& call) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace backendserver
