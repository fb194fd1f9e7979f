#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class TempDataDir;

// The game's HTTP backend as the tests need it: a real server on 127.0.0.1 on a free port, serving the
// calls under kBasePath. It checks every signed request exactly as the game signs it (the raw target up to
// the last "&sig=", "ap" equal to the public key, Base64(SHA-256(signed part + body + private key)),
// compared in constant time) and answers 403 on a mismatch; it hands out single-use nonces at
// "client/nonce" and refuses a request whose "nonce" it did not hand out or that was used before (403);
// it gives each install id its own player id for good at "users/getId" (400 without one) and logs a
// social account in at "login/fb" (one account with its own player id per access token, 401 without
// one); it records every request; and it answers each call with what the test scripted (which overrides
// those it answers by itself; 404 for any other call). It keeps one cloud copy of the saved files for the
// cloud-save calls "cs/get" and "cs/update", sent by a player id it gave out with a fresh nonce (401 and
// 403 otherwise): both answer with the copy; a snapshot upload (one with "snapshotId") replaces the copy
// when its number is above the copy's, a per-file upload puts its files in by key, and an upload whose
// body is not the Base64 of a cloud-sync record is refused (400). It also stands for the match service's
// login: "auth/nonce", "auth/deviceid" and "auth/refresh" under the same base (see State::Auth). For the
// leaderboard and competition calls it keeps a competition (its index, its end on the backend's clock,
// its board of scores) and the prizes of finished ones with their acknowledgement: "comp/lead",
// "comp/segmentedLead", "comp/active", "comp/getPositions", "comp/update" (with a fresh nonce),
// "getposition", "comp/getPrizes", "comp/ackPrizes" and "facebook/getPlayerProfile" are signed and want a
// player id it gave out (401 otherwise); "client/time" and "ia/exchange" are not signed.
class LocalBackend {
public:
    static constexpr const char* kBasePath = "/api/";
    static constexpr const char* kPublicKey = "test-public-key";
    static constexpr const char* kPrivateKey = "test private/key+";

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

    // The cloud copy, as the backend keeps it: each file's data is the Base64 text it was uploaded with.
    struct CloudFile {
        std::string key;
        std::string guid;
        int32_t revision = 0;
        std::string data;
    };
    struct CloudCopy {
        int32_t snapshotId = -1;  // -1: nothing was ever uploaded
        std::string snapshotGUID;
        std::vector<CloudFile> files;
    };

    explicit LocalBackend(std::string publicKey = kPublicKey, std::string privateKey = kPrivateKey);
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // "http://127.0.0.1:<port>/api/".
    std::string BaseUrl() const;
    // Writes the game's secrets for this server (address and keys) to the data folder's secrets file.
    void WriteSecrets(const TempDataDir& dataDir) const;

    // Every later request of `call` (a path under the base, "users/getId") gets `answer`.
    void Script(const std::string& call, Answer answer);
    // The server answers `call` by itself again.
    void Unscript(const std::string& call);
    // Every later answer to `call`, scripted or the server's own, waits at least `delay`.
    void Delay(const std::string& call, std::chrono::milliseconds delay);

    // The cloud copy that the cloud-save calls answer with, and change.
    void SetCloud(CloudCopy copy);
    CloudCopy Cloud() const;
    // The copy encoded as the cloud-save calls answer.
    static std::string Encode(const CloudCopy& copy);
    // An encoded cloud-sync record read back; none when it is not one.
    static std::optional<CloudCopy> Decode(const std::string& bytes);
    static std::string Base64(const std::string& bytes);

    // The competition that the leaderboard, competition and prize calls answer about. The backend's clock
    // is the machine's unless set; the competition ends `secondsLeft` after the clock's now.
    struct BoardEntry {
        std::string pid;
        std::string name;
        std::string country;
        int32_t level = 0;
        int32_t score = 0;
    };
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

    // The player id given to an install id; none before it asked.
    std::optional<std::string> PlayerIdOf(const std::string& installId) const;

    // The match service's user of a device id and the refresh token its last device login gave; none
    // before its first device login.
    struct DeviceUser {
        std::string userId;
        std::string refreshToken;
    };
    std::optional<DeviceUser> UserOfDevice(const std::string& deviceId) const;
    // From now on each access token a login hands out is added to `file`, one "TOKEN USER" line each,
    // the whole table written anew each time: the match server's user table (bocce-match-server --users).
    void WriteMatchUsersTo(const std::filesystem::path& file);

    std::vector<Recorded> Requests() const;
    std::vector<Recorded> RequestsTo(const std::string& call) const;

    // Fault bodies made from a good encoded record: cut inside its last field; its first field's wire type
    // changed; a field of an undeclared number appended.
    static std::string Truncated(const std::string& record);
    static std::string WithWrongWireType(const std::string& record);
    static std::string WithUnknownField(const std::string& record);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace testsupport
