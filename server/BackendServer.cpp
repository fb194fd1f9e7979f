/*
 * Answers the game's HTTP calls on the loopback address from one in-memory state, which is kept in
 * a JSON file. A request enters Handle, which takes the lock, gets an answer from Answered, saves
 * what changed and sends the result. Answered prefers a script set for the path and otherwise asks
 * BuiltIn, which passes coupons, cloud saves, competitions and logins to their own methods. Public
 * methods that read or change the data take the same lock, so they can be called while the server
 * runs. Code that changes the data must set `dirty`, or Save writes nothing.
 */
#include "server/BackendServer.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/BackendWire.h"

namespace backendserver {
namespace {

using namespace wire;

// The trailing flags are off, so Answered does not put this answer through its signature check. A
// refusal such as "Bad nonce" therefore keeps its own status and text.
BackendServer::Answer Text(int status, std::string body) {
    return BackendServer::Answer{status, std::move(body), "text/plain", {}, false, false};
}

BackendServer::Answer Json(int status, const nlohmann::json& body) {
    return BackendServer::Answer{status, body.dump(), "application/json", {}, false, false};
}

// A JSON member that must be text; none when it is missing or of another kind.
std::optional<std::string> TextMember(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// The test competition's own players, on every new board.
const BoardEntry kHouseRows[] = {{"house-1", "Rosa", "italy", 3, 900},
                                 {"house-2", "Marco", "italy", 2, 600},
                                 {"house-3", "Giulia", "france", 2, 300},
                                 {"house-4", "Luca", "spain", 1, 100}};

// `place` counts from 0: places 0, 1 and 2 win 500, 300 and 200, and a later place wins 100.
int32_t TestPrize(size_t place) {
    static const int32_t first[] = {500, 300, 200};
    return place < std::size(first) ? first[place] : 100;
}

}  // namespace

// Apart from Handle, the methods here do not lock: they expect the caller to hold `lock`. The
// mutex is not recursive, so taking it again inside one of them would hang the server.
struct BackendServer::State {
    Options options;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    // Mutable, so that const getters can take it too.
    mutable std::mutex lock;
    // Wakes the answers that are being delayed when the server shuts down.
    std::condition_variable stopped;
    bool stopping = false;
    BackendState data;
    bool dirty = false;                                       // `data` changed since it was last saved
    // An entry here replaces the built-in answer for its path until Unscript removes it.
    std::map<std::string, Answer> scripts;                    // by full path
    std::map<std::string, std::chrono::milliseconds> delays;  // by full path
    std::vector<Recorded> requests;
    // Issued and not used yet.
    std::set<std::string> nonces;
    std::set<std::string> authNonces;  // the login's, apart from the backend's
    CloudCopy cloudSeed;               // a new player's cloud copy
    std::string lastCloudPid;          // whose copy changed last
    std::filesystem::path matchUsersFile;
    std::optional<std::chrono::system_clock::time_point> clock;  // none: the machine's
    bool testCompetition = false;
    std::string rooms;  // the room table's JSON; empty: none
    std::map<std::string, int32_t> coupons;
    std::filesystem::path couponsFile;

    // A clock that was set stands still until it is set again, so competition times do not move by
    // themselves.
    std::chrono::system_clock::time_point Now() const {
        return clock.value_or(std::chrono::system_clock::now());
    }
    // Whole seconds, cut toward zero: 1.9 s left gives 1. Once the end has passed the number turns
    // negative.
    int64_t SecondsLeft() const {
        return std::chrono::duration_cast<std::chrono::seconds>(data.competitionEnd - Now()).count();
    }

    void Save() {
        if (!dirty || options.stateFile.empty()) return;
        // After a failed write `dirty` stays set, so the next Save tries again.
        if (data.SaveTo(options.stateFile))
            dirty = false;
        else if (options.log)
            options.log("could not write " + options.stateFile.string());
    }

    void WriteMatchUsers() {
        if (matchUsersFile.empty()) return;
        std::string table;
        // The whole table is rewritten, one "token user" line per access token; a user who logged
        // in twice has two lines.
        for (const auto& [each, user] : data.usersByAccessToken) table += each + ' ' + user + '\n';
        if (!WriteAtomically(matchUsersFile, table, true) && options.log)
            options.log("could not write " + matchUsersFile.string());
    }

    std::string NewAccessToken(const std::string& userId) {
        std::string token = "access-" + RandomHex(12);
        data.usersByAccessToken[token] = userId;
        dirty = true;
        // The table is on its way to the match server before the game receives the token, so the
        // game can use the token there at once.
        WriteMatchUsers();
        return token;
    }

    std::string NewPid() { return "pid-" + RandomHex(8); }

    std::vector<BoardEntry> Ranked() const {
        std::vector<BoardEntry> ranked;
        for (const auto& [pid, entry] : data.board) ranked.push_back(entry);
        // A stable sort keeps equal scores in the board's own order, so that tied players do not
        // swap places between two answers.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const BoardEntry& a, const BoardEntry& b) { return a.score > b.score; });
        return ranked;
    }

    void Finish(const std::vector<int32_t>& coinsByPlace) {
        std::vector<BoardEntry> ranked = Ranked();
        // Scores 900, 600 and 300 with the coins {500, 300} give prizes for places 1 and 2 and
        // none for the third row. A new prize replaces the one that the player still had. The
        // prize carries the index of the competition that just ended, so this comes before the
        // index is raised.
        for (size_t i = 0; i < ranked.size() && i < coinsByPlace.size(); ++i)
            data.prizes[ranked[i].pid] =
                BackendState::Prize{data.competitionIndex, int32_t(i) + 1, coinsByPlace[i], false};
        data.board.clear();
        ++data.competitionIndex;
        // Counted from now and not from the old end: a server that was off for many competition
        // lengths finishes one competition, not a row of them.
        data.competitionEnd = Now() + data.competitionLength;
        if (testCompetition) SeedBoard();
        dirty = true;
    }

    void SeedBoard() {
        for (const BoardEntry& row : kHouseRows) data.board.emplace(row.pid, row);
    }

    // The test competition once its time is over: every place wins, the next one starts.
    void EndTestCompetitionWhenDue() {
        // There is no timer. The signed competition calls run this before they answer, so a
        // competition ends at the first such call after its time.
        if (!testCompetition || Now() < data.competitionEnd) return;
        std::vector<int32_t> coins;
        // One amount per row, the house rows included: four house rows and one player give 500,
        // 300, 200, 100 and 100 by place.
        for (size_t i = 0; i < data.board.size(); ++i) coins.push_back(TestPrize(i));
        Finish(coins);
    }

    // The test competition ranks every player who asks about it.
    void JoinTestCompetition(const std::string& pid, const httplib::Request& req) {
        // A row that exists is left alone, so asking again does not reset a score.
        if (!testCompetition || data.board.count(pid)) return;
        BoardEntry entry;
        entry.pid = pid;
        // Takes the last four characters: "pid-1a2b3c4d" becomes "Player-3c4d". A pid of four
        // characters or fewer is used whole.
        entry.name = "Player-" + pid.substr(pid.size() > 4 ? pid.size() - 4 : 0);
        entry.country = QueryValue(req.target, "country").value_or("");
        entry.level = IntQuery(req, "sR", 0);
        data.board[pid] = entry;
        dirty = true;
    }

    // One row of a leaderboard (Lead::Leaderboard::Ranking).
    static std::string Ranking(const BoardEntry& entry, int32_t index) {
        // The score travels as text while the index is a number that counts from 0.
        return TextField(1, entry.name) + TextField(2, entry.pid) + TextField(4, entry.country) +
               TextField(5, std::to_string(entry.score)) + NumberField(6, index);
    }

    // The player's row; an unranked player has the index -1.
    std::string PlayerRow(const std::string& pid) const {
        std::vector<BoardEntry> ranked = Ranked();
        for (size_t i = 0; i < ranked.size(); ++i)
            if (ranked[i].pid == pid) return Ranking(ranked[i], int32_t(i));
        return Ranking(BoardEntry{pid, "", "", 0, 0}, -1);
    }

    std::string TopRows(int32_t count) const {
        std::vector<BoardEntry> ranked = Ranked();
        std::string rows;
        // Field 2 is repeated, once per row. A count of 0 or below gives no rows.
        for (size_t i = 0; i < ranked.size() && int32_t(i) < count; ++i)
            rows += TextField(2, Ranking(ranked[i], int32_t(i)));
        return rows;
    }

    // The prize of a finished competition as its leaderboard carries it: the player's place in it and
    // what the place won.
    static std::string PrizeFields(const std::string& pid, const BackendState::Prize& prize, int playerField,
                                   int winningsField) {
        // Places count from 1 and row indexes from 0, so place 1 is sent with index 0. A place of
        // 0 sends the coins without a row or a "Place" text. The two field numbers are parameters
        // because the two kinds of leaderboard keep these parts in different fields.
        std::string winnings = NumberField(1, prize.place) + NumberField(3, prize.coins);
        if (prize.place > 0) winnings += TextField(4, "Place " + std::to_string(prize.place));
        std::string out;
        if (prize.place > 0)
            out += TextField(playerField, Ranking(BoardEntry{pid, "", "", 0, 0}, prize.place - 1));
        return out + TextField(winningsField, winnings);
    }

    // A Lead: the competition's one leaderboard, or the prize of a finished one.
    std::string LeadAnswer(const std::string& pid, int32_t topEntries,
                           const BackendState::Prize* prize) const {
        std::string leaderboard = TextField(1, "Competition");
        // A finished competition is answered with its own index and without board rows or time
        // left; the running one is answered with all three.
        if (prize) {
            leaderboard += PrizeFields(pid, *prize, 3, 5);
            return NumberField(1, prize->competitionIndex) + TextField(2, leaderboard);
        }
        leaderboard +=
            TopRows(topEntries) + TextField(3, PlayerRow(pid)) + NumberField(6, int32_t(data.board.size()));
        return NumberField(1, data.competitionIndex) + TextField(2, leaderboard) +
               Number64Field(3, SecondsLeft());
    }

    // A CombinationLeads: the board as one segmented leaderboard of one rank range.
    std::string CombinationAnswer(const std::string& pid, int32_t perRange,
                                  const BackendState::Prize* prize) const {
        std::string segmented = TextField(1, "Competition");
        // Makes the same choice as LeadAnswer with another layout: the player's row is field 4,
        // the rows sit inside a range, and the time left is the outer field 4 instead of 3.
        if (prize) {
            segmented += PrizeFields(pid, *prize, 4, 5);
            return NumberField(1, prize->competitionIndex) + TextField(2, segmented);
        }
        std::string range = TextField(1, "Top");
        std::vector<BoardEntry> ranked = Ranked();
        for (size_t i = 0; i < ranked.size() && int32_t(i) < perRange; ++i)
            range += TextField(3, Ranking(ranked[i], int32_t(i)));
        segmented +=
            TextField(3, range) + TextField(4, PlayerRow(pid)) + NumberField(6, int32_t(data.board.size()));
        return NumberField(1, data.competitionIndex) + TextField(2, segmented) +
               Number64Field(4, SecondsLeft());
    }

    static int32_t IntQuery(const httplib::Request& req, const std::string& name, int32_t fallback) {
        auto text = QueryValue(req.target, name);
        auto value = text ? ParseInteger(*text) : std::nullopt;
        // A missing number, text that is not a number and a value outside 32 bits are treated
        // alike: sR=9999999999 gives the fallback.
        if (!value || *value < INT32_MIN || *value > INT32_MAX) return fallback;
        return int32_t(*value);
    }

    // "Rooms" carries the room table as the game reads it: one entry of the type "RoomsProto" whose
    // value is the Base64 text of the table's JSON.
    std::string PositionAnswer(const std::string& name, const std::string& app) const {
        std::string position = TextField(1, "position-" + name) + TextField(3, app) + TextField(4, name);
        // Another name, or "Rooms" while no table is set, still gets a position, only without an
        // entry in it.
        if (name == "Rooms" && !rooms.empty()) {
            std::string value = TextField(1, "rooms") + TextField(2, Base64(rooms));
            position += TextField(2, TextField(1, "Rooms") + TextField(2, value) +
                                         TextField(3, "RoomsProto") + TextField(4, "0") + TextField(5, "A"));
        }
        return TextField(2, position);
    }

    // The leaderboard, competition and prize calls; none for another call. Signed calls are checked
    // before anything changes.
    std::optional<Answer> Competition(const std::string& call, const httplib::Request& req,
                                      bool& nonceTaken) {
        if (call == "client/time") {
            auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch());
            return Text(200, std::to_string(since.count()));
        }
        if (call == "ia/exchange") {
            auto currency = QueryValue(req.target, "currency");
            auto amount = QueryValue(req.target, "amount");
            if (!currency || !amount) return Text(400, "No currency or amount");
            double value = 0;
            try {
                value = std::stod(*amount);
            } catch (const std::exception&) {
                return Text(400, "Not an amount");
            }
            // No rate is applied: the currency and the amount come back as they were sent.
            Answer answer{200, TextField(1, *currency) + DoubleField(2, value)};
            answer.signatureRequired = false;
            return answer;
        }
        static const char* const signedCalls[] = {
            "comp/lead",   "comp/segmentedLead", "comp/active",    "comp/getPositions",        "comp/update",
            "getposition", "comp/getPrizes",     "comp/ackPrizes", "facebook/getPlayerProfile"};
        // None tells BuiltIn that the call belongs to another group, so it goes on to the logins
        // and player ids.
        if (std::find(std::begin(signedCalls), std::end(signedCalls), call) == std::end(signedCalls))
            return std::nullopt;
        if (!SignatureValid(req)) return Text(403, "Bad signature");
        // Comes before any answer is put together, so a game that asks right after the end sees
        // the new competition and finds its prize waiting.
        EndTestCompetitionWhenDue();
        // Answered before the player id is looked at, since nothing in it depends on the player.
        if (call == "comp/active")
            return Answer{200, NumberField(1, data.competitionIndex) + Number64Field(3, SecondsLeft())};
        if (call == "comp/update") {
            // Set before the check because accepting a nonce removes it; Answered would otherwise
            // look for it a second time and refuse a good request. NonceAccepted lets a request
            // without a nonce pass, so its presence is tested separately.
            nonceTaken = true;
            if (!QueryValue(req.target, "nonce") || !NonceAccepted(req)) return Text(403, "Bad nonce");
        }
        auto pid = QueryValue(req.target, "pid");
        if (!pid || !KnownPid(*pid)) return Text(401, "Unknown player");
        // The calls that show the board enter the player first, so that the answer already holds
        // the new row. comp/update makes its own row below.
        if (call == "comp/lead" || call == "comp/segmentedLead" || call == "comp/getPrizes")
            JoinTestCompetition(*pid, req);
        if (call == "comp/lead")
            return Answer{200, LeadAnswer(*pid, IntQuery(req, "topEntries", 5), nullptr)};
        if (call == "comp/segmentedLead")
            return Answer{200, CombinationAnswer(*pid, IntQuery(req, "maxEntriesPerLead", 5), nullptr)};
        if (call == "comp/update") {
            // The first update creates the row. A missing name, country or level keeps the old
            // value, and `s` is added to the score instead of replacing it: 300 with s=50 becomes
            // 350.
            BoardEntry& entry = data.board[*pid];
            entry.pid = *pid;
            if (auto name = QueryValue(req.target, "n")) entry.name = *name;
            entry.country = QueryValue(req.target, "c").value_or(entry.country);
            entry.level = IntQuery(req, "sR", entry.level);
            entry.score += IntQuery(req, "s", 0);
            dirty = true;
            return Answer{200, NumberField(1, 1)};
        }
        if (call == "comp/getPositions") {
            // The body is Base64 around a record whose field 1 is repeated, once per player asked
            // about, with the player id in field 2 of each. The answer has one row per such entry,
            // in the order of the request.
            auto body = DecodeBase64(req.body);
            auto fields = body ? ReadFields(*body) : std::nullopt;
            if (!fields) return Text(400, "Not a positions record");
            std::vector<BoardEntry> ranked = Ranked();
            std::string out;
            for (const WireField& player : *fields) {
                if (player.number != 1) continue;
                auto inner = ReadFields(player.bytes);
                if (!inner) return Text(400, "Not a positions record");
                std::string wanted;
                for (const WireField& f : *inner)
                    if (f.number == 2) wanted = f.bytes;
                std::string row = TextField(2, wanted);
                std::string place = TextField(1, "Competition") + NumberField(5, int32_t(ranked.size()));
                // Stays -1 for a player who is not on the board; that row then holds the id
                // without name, country or score.
                int32_t index = -1;
                for (size_t i = 0; i < ranked.size(); ++i)
                    if (ranked[i].pid == wanted) {
                        index = int32_t(i);
                        row = TextField(1, ranked[i].name) + row + TextField(4, ranked[i].country) +
                              TextField(6, std::to_string(ranked[i].score));
                    }
                out += TextField(1, row + TextField(7, place + NumberField(4, index)));
            }
            return Answer{200, out};
        }
        if (call == "getposition") {
            std::string names = QueryValue(req.target, "name").value_or("");
            std::string app = QueryValue(req.target, "app").value_or("");
            std::string out = Number64Field(
                1, std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count());
            size_t at = 0;
            // For "Rooms,Other" the first round ends at 5 and the second starts at 6, ends at 11
            // and moves `at` to 12, past the length, which stops the loop. A comma at the end
            // yields one more, empty name.
            while (!names.empty() && at <= names.size()) {
                size_t end = std::min(names.find(',', at), names.size());
                out += PositionAnswer(names.substr(at, end - at), app);
                at = end + 1;
            }
            return Answer{200, out + TextField(3, *pid)};
        }
        if (call == "comp/getPrizes") {
            // Without a prize waiting, the running competition and its time left, so that the game asks
            // again once it is over.
            auto prize = data.prizes.find(*pid);
            // An acknowledged prize counts as none. Until then the same prize is sent again, so an
            // answer that got lost costs the player nothing.
            const BackendState::Prize* pending =
                prize != data.prizes.end() && !prize->second.acknowledged ? &prize->second : nullptr;
            // `topEntries` also serves as the fallback for maxEntriesPerLead in the segmented
            // form.
            const int32_t top = IntQuery(req, "topEntries", 5);
            if (QueryValue(req.target, "leadType") == "segmented")
                return Answer{200, CombinationAnswer(*pid, IntQuery(req, "maxEntriesPerLead", top), pending)};
            return Answer{200, LeadAnswer(*pid, top, pending)};
        }
        if (call == "comp/ackPrizes") {
            if (auto prize = data.prizes.find(*pid); prize != data.prizes.end()) {
                // Marked and not erased. The answer is the same without a prize, so a repeated
                // acknowledgement succeeds too.
                prize->second.acknowledged = true;
                dirty = true;
            }
            return Answer{200, NumberField(1, 1)};
        }
        // Of the signed calls only facebook/getPlayerProfile is left here. Accounts are keyed by
        // token, so the player id has to be searched for among the values.
        for (const auto& [token, account] : data.accountsByToken)
            if (account.second == *pid)
                return Answer{200, TextField(1, account.first) + TextField(2, "Player " + account.first)};
        return Text(404, "No social account");
    }

    // An id is known when users/getId or login/fb gave it out. Both maps have the id on the value
    // side, hence the two searches.
    bool KnownPid(const std::string& pid) const {
        for (const auto& [install, given] : data.pidsByInstall)
            if (given == pid) return true;
        for (const auto& [token, account] : data.accountsByToken)
            if (account.second == pid) return true;
        return false;
    }

    CloudCopy& CloudCopyOf(const std::string& pid) {
        // The seed is copied for a player who has no copy yet; an existing copy is returned
        // unchanged.
        return data.cloudByPid.try_emplace(pid, cloudSeed).first->second;
    }

    // The cloud-save calls: signed, with a fresh nonce (taken here) and a player id this server gave out.
    Answer CloudSave(const std::string& call, const httplib::Request& req) {
        // The signature comes first, so that a badly signed request does not use up a nonce.
        if (!SignatureValid(req)) return Text(403, "Bad signature");
        if (!QueryValue(req.target, "nonce") || !NonceAccepted(req)) return Text(403, "Bad nonce");
        auto pid = QueryValue(req.target, "pid");
        if (!pid || !KnownPid(*pid)) return Text(401, "Unknown player");
        if (call == "cs/update") {
            auto body = DecodeBase64(req.body);
            std::optional<CloudCopy> upload = body ? Decode(*body) : std::nullopt;
            if (!upload) return Text(400, "Not a cloud-sync record");
            // Tells the two kinds of upload apart: with a number it is a whole snapshot, without
            // one it is a set of single files. The number is checked before the stored copy is
            // touched.
            std::optional<int32_t> sent;
            if (auto number = QueryValue(req.target, "snapshotId")) {
                auto value = ParseInteger(*number);
                if (!value || *value < INT32_MIN || *value > INT32_MAX)
                    return Text(400, "Not a snapshot number");
                sent = int32_t(*value);
            }
            CloudCopy& cloud = CloudCopyOf(*pid);
            if (sent) {
                // A snapshot replaces the files when its number is higher than the stored one.
                // With 7 stored, 8 replaces them while 7 and 5 change nothing, and the answer
                // below then shows the game the copy that was kept.
                if (*sent > cloud.snapshotId) {
                    cloud.snapshotId = *sent;
                    cloud.snapshotGUID = QueryValue(req.target, "snapshotGUID").value_or("");
                    cloud.files = upload->files;
                }
            } else {
                // Merges by key: a known key is overwritten, a new one is appended, and files that
                // the upload does not mention stay. The snapshot number is left as it was.
                for (const CloudFile& file : upload->files) {
                    auto kept = std::find_if(cloud.files.begin(), cloud.files.end(),
                                             [&](const CloudFile& f) { return f.key == file.key; });
                    if (kept == cloud.files.end())
                        cloud.files.push_back(file);
                    else
                        *kept = file;
                }
            }
            lastCloudPid = *pid;
            dirty = true;
        }
        // Looked up without creating: a player who only reads gets the seed, and no copy is stored
        // for it.
        auto copy = data.cloudByPid.find(*pid);
        Answer answer{200, Encode(copy != data.cloudByPid.end() ? copy->second : cloudSeed)};
        answer.signatureRequired = false;  // checked above
        return answer;
    }

    // The match service's login: "auth/nonce" hands out single-use nonces; "auth/deviceid" and
    // "auth/refresh" want "Authorization: QZA <public key>" and one of those nonces in "NonceSecurity".
    // A device login gives the device id its own user for good, a new access token and a new refresh
    // token; a refresh takes a refresh token it gave out and answers with a new access token.
    Answer Auth(const std::string& call, const httplib::Request& req) {
        if (call == "auth/nonce") {
            std::string nonce = RandomHex(16);
            authNonces.insert(nonce);
            return Json(200, {{"nonce", nonce}});
        }
        if (call != "auth/deviceid" && call != "auth/refresh") return Text(404, "No such call");
        if (req.method != "POST") return Json(405, {{"message", "POST only"}});
        if (req.get_header_value("Authorization") != "QZA " + options.publicKey)
            return Json(401, {{"message", "Not authorized"}});
        // A nonce is forgotten once used, so that a long run does not keep them all.
        if (authNonces.erase(req.get_header_value("NonceSecurity")) == 0)
            return Json(403, {{"message", "Bad nonce"}});
        nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object()) return Json(400, {{"message", "Not JSON"}});
        if (call == "auth/deviceid") {
            std::string device = TextMember(body, "device_id").value_or("");
            if (device.empty()) return Json(400, {{"message", "No device_id"}});
            // The first login of a device creates its entry with an empty user id, which the next
            // line fills. Later logins find the id set and keep it, so only the tokens are new.
            DeviceUser& user = data.usersByDevice[device];
            if (user.userId.empty()) user.userId = "user-" + RandomHex(6);
            user.refreshToken = "refresh-" + RandomHex(12);
            data.usersByRefreshToken[user.refreshToken] = user.userId;
            dirty = true;
            return Json(200, {{"user_id", user.userId},
                              {"access_token", NewAccessToken(user.userId)},
                              {"refresh_token", user.refreshToken}});
        }
        // A missing token is looked up as an empty text. That finds nothing, because the tokens
        // stored here begin with "refresh-".
        auto user = data.usersByRefreshToken.find(TextMember(body, "refresh_token").value_or(""));
        if (user == data.usersByRefreshToken.end()) return Json(401, {{"message", "Unknown refresh token"}});
        return Json(200, {{"user_id", user->second}, {"access_token", NewAccessToken(user->second)}});
    }

    // The coupon service: the amount of a known code, once; "redeemed" after that; "no" otherwise.
    Answer Coupon(const httplib::Request& req) {
        auto code = QueryValue(req.target, "code");
        if (!code) return Text(400, "No code");
        // Works on a copy, to which the file's codes are added for this request alone, so edits to
        // the file count at the next request. A code set through AddCoupon keeps its amount over
        // the file's, and of two lines with the same code the first counts.
        std::map<std::string, int32_t> known = coupons;
        if (!couponsFile.empty()) {
            std::ifstream in(couponsFile);
            for (std::string line; std::getline(in, line);) {
                std::istringstream fields(line);
                std::string each, amount;
                // Skips blank lines, lines with a single word and comments. A successful read
                // gives at least one character, so each[0] exists.
                if (!(fields >> each >> amount) || each[0] == '#') continue;
                if (auto value = ParseInteger(amount); value && *value >= INT32_MIN && *value <= INT32_MAX)
                    known.emplace(each, int32_t(*value));
            }
        }
        auto found = known.find(*code);
        if (found == known.end()) return Text(200, "no");
        // The insert tells whether the code was new, so marking and testing are one step. A code
        // is used up for the whole server, not per player. Unknown codes returned above and are
        // not marked.
        if (!data.redeemedCoupons.insert(*code).second) return Text(200, "redeemed");
        dirty = true;
        return Text(200, std::to_string(found->second));
    }

    // What the server answers by itself: nonces, player ids for install ids, social logins (the access
    // token stands for one social account with its own player id) and the cloud-save calls, which take
    // their nonce themselves (`nonceTaken`).
    Answer BuiltIn(const std::string& call, const httplib::Request& req, bool& nonceTaken) {
        if (call == "client/nonce") {
            std::string nonce = RandomHex(16);
            nonces.insert(nonce);
            return Text(200, nonce);
        }
        if (call == "coupon") return Coupon(req);
        if (call == "cs/get" || call == "cs/update") {
            // CloudSave takes the nonce itself, so Answered must not look for it again.
            nonceTaken = true;
            return CloudSave(call, req);
        }
        if (auto answer = Competition(call, req, nonceTaken)) return *answer;
        if (call.rfind("auth/", 0) == 0) {
            // Login nonces come in a header and live in a set of their own, so the check against
            // `nonces` is skipped.
            nonceTaken = true;
            return Auth(call, req);
        }
        // Tested before the signature, so that a mistyped call gets 404 and not "Bad signature".
        if (call != "users/getId" && call != "login/fb") return Text(404, "No such call");
        if (!SignatureValid(req)) return Text(403, "Bad signature");
        if (call == "users/getId") {
            auto installId = QueryValue(req.target, "installId");
            if (!installId || installId->empty()) return Text(400, "No installId");
            // The same install id gets the same player id at each call; only a new one makes an
            // id.
            auto [entry, added] = data.pidsByInstall.try_emplace(*installId);
            if (added) {
                entry->second = NewPid();
                dirty = true;
            }
            return Answer{200, TextField(1, entry->second)};
        }
        auto token = QueryValue(req.target, "accessToken");
        if (!token || token->empty()) return Text(401, "No access token");
        auto [account, added] = data.accountsByToken.try_emplace(*token);
        if (added) {
            // A social account has a player id of its own, apart from the one that users/getId
            // gave the installation.
            account->second = {"fb-" + RandomHex(6), NewPid()};
            dirty = true;
        }
        return Answer{200, TextField(1, account->second.first) + TextField(2, account->second.second)};
    }

    bool SignatureValid(const httplib::Request& req) const {
        // The signature has to be the last parameter: what stands before "&sig=" is signed, and
        // what follows its five characters is taken as the signature.
        size_t sig = req.target.rfind("&sig=");
        if (sig == std::string::npos) return false;
        std::string signedPart = req.target.substr(0, sig);
        auto ap = QueryValue(signedPart, "ap");
        auto given = PercentDecode(req.target.substr(sig + 5));
        if (!ap || *ap != options.publicKey || !given) return false;
        // The hash covers the target as it was sent, still percent-encoded, then the body and the
        // private key, in that order. The game has to join them in the same way.
        std::string expected = Sha256Base64(signedPart + req.body + options.privateKey);
        // CRYPTO_memcmp reads the given number of bytes from both sides, so the lengths must be
        // equal first. Its running time does not depend on where the texts differ.
        return given->size() == expected.size() &&
               CRYPTO_memcmp(given->data(), expected.data(), expected.size()) == 0;
    }

    // Takes the nonce of the request when it was handed out and not used; a request without one passes.
    bool NonceAccepted(const httplib::Request& req) {
        auto nonce = QueryValue(req.target, "nonce");
        if (!nonce) return true;
        // Erasing is the test as well: it removes one entry the first time and none after that, so
        // a nonce works once.
        return nonces.erase(*nonce) > 0;
    }

    // A script replaces what the call would do, but its answer still passes the checks below.
    // `nonceTaken` tells whether the called method already used up the nonce.
    Answer Answered(const Recorded& record, const httplib::Request& req) {
        bool nonceTaken = false;
        Answer answer;
        auto script = scripts.find(record.path);
        if (script != scripts.end())
            answer = script->second;
        else if (record.path.rfind(kBasePath, 0) == 0)
            answer = BuiltIn(record.path.substr(std::string(kBasePath).size()), req, nonceTaken);
        else
            answer = Text(404, "No such call");
        // The signature is checked before the nonce, so a request refused for its signature leaves
        // the nonce usable.
        if (answer.signatureRequired && !SignatureValid(req))
            answer = Text(403, "Bad signature");
        else if (!nonceTaken && !NonceAccepted(req))
            answer = Text(403, "Bad nonce");
        return answer;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        Recorded record;
        record.method = req.method;
        record.target = req.target;
        // Scripts and delays are keyed by the path without its query. A target with no '?' is
        // taken whole.
        record.path = req.target.substr(0, req.target.find('?'));
        record.body = req.body;
        for (const auto& [name, value] : req.headers) record.headers.emplace_back(name, value);

        // From here to the unlock one request is handled at a time; the copying above needs no
        // lock.
        std::unique_lock guard(lock);
        Answer answer;
        try {
            answer = Answered(record, req);
        } catch (const std::exception&) {
            // A fault of this server: the request is refused, the server goes on.
            answer = Text(500, "Internal error");
        }
        // Saved before the answer leaves, so a player id or token that the game receives has
        // already been handed to the disk.
        Save();
        if (auto delay = delays.find(record.path); delay != delays.end())
            answer.delay = std::max(answer.delay, delay->second);
        record.status = answer.status;
        record.answer = answer.body;
        if (options.log) options.log(record.method + " " + record.path + " " + std::to_string(answer.status));
        if (options.recordRequests) requests.push_back(std::move(record));
        // Waiting on the condition variable releases the lock, so other requests go on meanwhile.
        // Shutdown sets `stopping` and ends the wait early.
        if (answer.delay.count() > 0) stopped.wait_for(guard, answer.delay, [&] { return stopping; });
        guard.unlock();

        res.status = answer.status;
        if (!answer.drop) {
            res.set_content(answer.body, answer.contentType);
            return;
        }
        // Imitates a connection that breaks off: a body of 10 bytes is announced as 11 and ends
        // after 5. The extra byte makes even an empty body count as incomplete.
        std::string half = answer.body.substr(0, answer.body.size() / 2);
        res.set_content_provider(answer.body.size() + 1, answer.contentType,
                                 [half](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0 && !half.empty()) sink.write(half.data(), half.size());
                                     return false;  // the connection goes down here
                                 });
    }
};

BackendServer::BackendServer(Options options) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.options = std::move(options);
    // Holds for a new state; a stored one that is loaded below brings its own end time.
    s.data.competitionEnd = s.Now() + s.data.competitionLength;
    if (!s.options.stateFile.empty() && std::filesystem::exists(s.options.stateFile)) {
        std::ifstream in(s.options.stateFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::optional<BackendState> loaded = BackendState::FromJson(text.str());
        // Starting with an empty state instead would let the next Save overwrite the player's
        // file.
        if (!loaded) throw std::runtime_error(s.options.stateFile.string() + " is not a backend state");
        s.data = std::move(*loaded);
    }
    // One request per connection, so that no idle connection is kept open.
    s.server.set_keep_alive_max_count(1);
    s.server.set_payload_max_length(kMaxBody);
    // The handler and the thread refer to the State itself, which stays where it is on the heap.
    // The destructor joins the thread before the State goes.
    auto handler = [&s](const httplib::Request& req, httplib::Response& res) { s.Handle(req, res); };
    s.server.Get(".*", handler);
    s.server.Post(".*", handler);
    // Bound here and not in the thread, so that the port is known, or its failure reported, before
    // the constructor returns.
    s.port = s.options.port == 0 ? s.server.bind_to_any_port("127.0.0.1")
                                 : (s.server.bind_to_port("127.0.0.1", s.options.port) ? s.options.port : -1);
    if (s.port <= 0)
        throw std::runtime_error(
            s.options.port == 0 ? "no free port" : "port " + std::to_string(s.options.port) + " is taken");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening.
    for (int i = 0; i < 5000 && !s.server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!s.server.is_running()) {
        s.server.stop();
        s.thread.detach();
        throw std::runtime_error("the server did not start");
    }
}

BackendServer::~BackendServer() {
    {
        // Set under the lock, so that a delayed answer cannot miss the change between testing it
        // and going to sleep.
        std::lock_guard guard(state_->lock);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    // The order matters: the delayed answers are woken first, then listening stops and the thread
    // is joined. Only then does the last Save run, with no request left to change the data.
    state_->server.stop();
    state_->thread.join();
    std::lock_guard guard(state_->lock);
    state_->Save();
}

uint16_t BackendServer::Port() const {
    return uint16_t(state_->port);
}

std::string BackendServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + kBasePath;
}

std::string BackendServer::CouponUrl() const {
    return BaseUrl() + "coupon?code=";
}

std::string BackendServer::GameSecrets(const std::string& matchServerUrl) const {
    const nlohmann::json keys = {{"publicKey", state_->options.publicKey},
                                 {"privateKey", state_->options.privateKey}};
    // Both sections carry the same key pair; the address is called "urlBase" in one and "baseURL"
    // in the other.
    nlohmann::json backend = keys, login = keys;
    backend["urlBase"] = BaseUrl();
    login["baseURL"] = BaseUrl();
    nlohmann::json config = {{"servicesApiConfig", login}, {"couponUrl", CouponUrl()}};
    // Left out when empty, so the file then names no match server.
    if (!matchServerUrl.empty()) config["matchServerUrl"] = matchServerUrl;
    return nlohmann::json{{"QZServerConstants", backend}, {"Config", config}}.dump(2) + "\n";
}

void BackendServer::Script(const std::string& call, Answer answer) {
    std::lock_guard guard(state_->lock);
    // `call` is given without the base path, such as "comp/lead"; the full path is stored because
    // Handle looks for that.
    state_->scripts[std::string(kBasePath) + call] = std::move(answer);
}

void BackendServer::Unscript(const std::string& call) {
    std::lock_guard guard(state_->lock);
    state_->scripts.erase(std::string(kBasePath) + call);
}

void BackendServer::Delay(const std::string& call, std::chrono::milliseconds delay) {
    std::lock_guard guard(state_->lock);
    state_->delays[std::string(kBasePath) + call] = delay;
}

void BackendServer::SetCloud(CloudCopy copy) {
    std::lock_guard guard(state_->lock);
    // Replaces the copies of known players as well as the seed for later ones. Clearing the last
    // player id makes Cloud return this same copy until someone uploads.
    for (auto& [pid, each] : state_->data.cloudByPid) each = copy;
    state_->cloudSeed = std::move(copy);
    state_->lastCloudPid.clear();
    state_->dirty = true;
    state_->Save();
}

// Gives the copy that was uploaded last, or the seed when there was no upload since the start or
// since SetCloud.
BackendServer::CloudCopy BackendServer::Cloud() const {
    std::lock_guard guard(state_->lock);
    auto last = state_->data.cloudByPid.find(state_->lastCloudPid);
    return last != state_->data.cloudByPid.end() ? last->second : state_->cloudSeed;
}

std::optional<BackendServer::CloudCopy> BackendServer::CloudOf(const std::string& pid) const {
    std::lock_guard guard(state_->lock);
    auto found = state_->data.cloudByPid.find(pid);
    // None for a player without a stored copy, where a cs/get would answer with the seed.
    if (found == state_->data.cloudByPid.end()) return std::nullopt;
    return found->second;
}

std::string BackendServer::Encode(const CloudCopy& copy) {
    std::string out;
    for (const CloudFile& file : copy.files) {
        std::string entry = TextField(1, file.key) + NumberField(2, file.revision) + TextField(3, file.guid) +
                            TextField(4, file.data);
        out += TextField(1, entry);
    }
    // A snapshot number of 0 and an empty GUID are left out of the record; Decode reads a missing
    // number as 0 again.
    if (copy.snapshotId != 0) out += NumberField(2, copy.snapshotId);
    if (!copy.snapshotGUID.empty()) out += TextField(3, copy.snapshotGUID);
    return out;
}

// Reads what Encode writes. Bytes that do not parse, outside or inside a file entry, give none,
// while fields with other numbers are skipped.
std::optional<BackendServer::CloudCopy> BackendServer::Decode(const std::string& bytes) {
    auto fields = ReadFields(bytes);
    if (!fields) return std::nullopt;
    CloudCopy copy;
    // Set by hand because a record without field 2 means 0, whatever a new CloudCopy starts with.
    copy.snapshotId = 0;
    for (const WireField& field : *fields) {
        if (field.number == 1 && field.wireType == 2) {
            auto inner = ReadFields(field.bytes);
            if (!inner) return std::nullopt;
            CloudFile file;
            for (const WireField& f : *inner) {
                if (f.number == 1) file.key = f.bytes;
                if (f.number == 2) file.revision = int32_t(f.varint);
                if (f.number == 3) file.guid = f.bytes;
                if (f.number == 4) file.data = f.bytes;
            }
            copy.files.push_back(std::move(file));
        } else if (field.number == 2 && field.wireType == 0) {
            copy.snapshotId = int32_t(field.varint);
        } else if (field.number == 3 && field.wireType == 2) {
            copy.snapshotGUID = field.bytes;
        }
    }
    return copy;
}

std::string BackendServer::Base64(const std::string& bytes) {
    return wire::Base64(bytes);
}

// Leaves the competition's stored end alone, so moving the clock changes the time left and can
// make a test competition due.
void BackendServer::SetClock(std::chrono::system_clock::time_point now) {
    std::lock_guard guard(state_->lock);
    state_->clock = now;
}

void BackendServer::SetCompetition(int32_t index, int64_t secondsLeft) {
    std::lock_guard guard(state_->lock);
    State& s = *state_;
    s.data.competitionIndex = index;
    // The length is stored too, so the competition after this one runs for the same time.
    s.data.competitionLength = std::chrono::seconds(secondsLeft);
    s.data.competitionEnd = s.Now() + s.data.competitionLength;
    s.dirty = true;
    s.Save();
}

int32_t BackendServer::CompetitionIndex() const {
    std::lock_guard guard(state_->lock);
    return state_->data.competitionIndex;
}

std::vector<BackendServer::BoardEntry> BackendServer::Board() const {
    std::lock_guard guard(state_->lock);
    return state_->Ranked();
}

void BackendServer::FinishCompetition(const std::vector<int32_t>& coinsByPlace) {
    std::lock_guard guard(state_->lock);
    // Ends the competition whatever its time. Rows beyond the end of the list win nothing.
    state_->Finish(coinsByPlace);
    state_->Save();
}

bool BackendServer::HasPendingPrize(const std::string& pid) const {
    std::lock_guard guard(state_->lock);
    auto prize = state_->data.prizes.find(pid);
    return prize != state_->data.prizes.end() && !prize->second.acknowledged;
}

void BackendServer::RunTestCompetition(std::chrono::seconds length) {
    std::lock_guard guard(state_->lock);
    State& s = *state_;
    s.testCompetition = true;
    s.data.competitionLength = length;
    // A shorter length than the stored competition's applies to it at once.
    s.data.competitionEnd = std::min(s.data.competitionEnd, s.Now() + length);
    // A board that came back with the stored state keeps its rows and scores; the house players
    // are added to an empty one.
    if (s.data.board.empty()) s.SeedBoard();
    s.dirty = true;
    s.Save();
}

// The text is kept as given, without parsing, so the caller has to check that it is JSON.
void BackendServer::SetRooms(std::string json) {
    std::lock_guard guard(state_->lock);
    state_->rooms = std::move(json);
}

void BackendServer::AddCoupon(const std::string& code, int32_t amount) {
    std::lock_guard guard(state_->lock);
    // A second call for the same code changes its amount but does not make a redeemed code usable
    // again.
    state_->coupons[code] = amount;
}

void BackendServer::ReadCouponsFrom(const std::filesystem::path& file) {
    std::lock_guard guard(state_->lock);
    // Only the path is stored. The file is opened at each coupon request, so it may be created
    // later.
    state_->couponsFile = file;
}

bool BackendServer::CouponRedeemed(const std::string& code) const {
    std::lock_guard guard(state_->lock);
    return state_->data.redeemedCoupons.count(code) > 0;
}

std::optional<std::string> BackendServer::PlayerIdOf(const std::string& installId) const {
    std::lock_guard guard(state_->lock);
    auto found = state_->data.pidsByInstall.find(installId);
    if (found == state_->data.pidsByInstall.end()) return std::nullopt;
    return found->second;
}

std::optional<BackendServer::DeviceUser> BackendServer::UserOfDevice(const std::string& deviceId) const {
    std::lock_guard guard(state_->lock);
    auto found = state_->data.usersByDevice.find(deviceId);
    if (found == state_->data.usersByDevice.end()) return std::nullopt;
    return found->second;
}

void BackendServer::WriteMatchUsersTo(const std::filesystem::path& file) {
    std::lock_guard guard(state_->lock);
    state_->matchUsersFile = file;
    // Written at once, so that tokens already in the loaded state are in the table before anyone
    // logs in.
    state_->WriteMatchUsers();
}

std::vector<BackendServer::Recorded> BackendServer::Requests() const {
    std::lock_guard guard(state_->lock);
    // Returns a copy that the caller can examine while the server goes on. It stays empty when
    // recordRequests is off.
    return state_->requests;
}

std::vector<BackendServer::Recorded> BackendServer::RequestsTo(const std::string& call) const {
    std::vector<Recorded> out;
    // Goes through Requests, which takes the lock itself; locking here as well would hang.
    for (auto& r : Requests())
        if (r.path == std::string(kBasePath) + call) out.push_back(r);
    return out;
}

// Header names are compared without regard to case, as HTTP asks, and the first match counts.
std::optional<std::string> BackendServer::Recorded::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                // The cast matters: tolower is undefined for a negative char, which a byte above
                // 127 can be.
                return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b));
            }))
            return value;
    return std::nullopt;
}

std::optional<std::string> BackendServer::Recorded::Query(const std::string& name) const {
    return QueryValue(target, name);
}

}  // namespace backendserver
