#include "tests/support/LocalBackend.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace testsupport {
namespace {

// Written apart from the game's own encoders, so that the server does not agree with the game by sharing
// its mistakes.
std::optional<std::string> PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(uint8_t(text[i + 1])) ||
            !std::isxdigit(uint8_t(text[i + 2])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

std::string Sha256Base64(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    return LocalBackend::Base64(std::string(reinterpret_cast<const char*>(digest), length));
}

std::optional<std::string> DecodeBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (written < 0) return std::nullopt;
    size_t padding = text.size() >= 2 ? size_t(text.end()[-1] == '=') + size_t(text.end()[-2] == '=') : 0;
    out.resize(size_t(written) - padding);
    return out;
}

std::optional<std::string> QueryValue(const std::string& target, const std::string& name) {
    size_t query = target.find('?');
    if (query == std::string::npos) return std::nullopt;
    size_t at = query + 1;
    while (at <= target.size()) {
        size_t end = target.find('&', at);
        if (end == std::string::npos) end = target.size();
        std::string pair = target.substr(at, end - at);
        size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name)
            return equals == std::string::npos ? std::string() : PercentDecode(pair.substr(equals + 1));
        at = end + 1;
    }
    return std::nullopt;
}

std::string RandomHex(size_t count) {
    unsigned char bytes[16];
    if (count > sizeof bytes || RAND_bytes(bytes, int(count)) != 1)
        throw std::runtime_error("no random bytes");
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

std::string Varint(uint64_t value) {
    std::string out;
    for (; value >= 0x80; value >>= 7) out += char((value & 0x7F) | 0x80);
    return out + char(value);
}

// One length-delimited field of a record, as the backend's answers are encoded.
std::string TextField(int number, const std::string& text) {
    return char(number << 3 | 2) + Varint(text.size()) + text;
}

// One varint field; negative numbers sign-extend to ten bytes.
std::string NumberField(int number, int32_t value) {
    return char(number << 3) + Varint(uint64_t(int64_t(value)));
}

std::string Number64Field(int number, int64_t value) {
    return char(number << 3) + Varint(uint64_t(value));
}

std::string DoubleField(int number, double value) {
    std::string out(1, char(number << 3 | 1));
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) out += char((bits >> (8 * i)) & 0xFF);
    return out;
}

// The fields of one encoded record, in order: number, wire type, and the varint or the bytes.
struct WireField {
    int number = 0;
    int wireType = 0;
    uint64_t varint = 0;
    std::string bytes;
};

std::optional<uint64_t> ReadVarint(const std::string& in, size_t& at) {
    uint64_t value = 0;
    for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
        uint8_t byte = uint8_t(in[at++]);
        value |= uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
}

// Only the two wire types the cloud-sync records use.
std::optional<std::vector<WireField>> ReadFields(const std::string& in) {
    std::vector<WireField> fields;
    size_t at = 0;
    while (at < in.size()) {
        auto tag = ReadVarint(in, at);
        if (!tag || *tag >> 3 == 0) return std::nullopt;
        WireField field;
        field.number = int(*tag >> 3);
        field.wireType = int(*tag & 7);
        if (field.wireType == 0) {
            auto value = ReadVarint(in, at);
            if (!value) return std::nullopt;
            field.varint = *value;
        } else if (field.wireType == 2) {
            auto length = ReadVarint(in, at);
            if (!length || *length > in.size() - at) return std::nullopt;
            field.bytes = in.substr(at, *length);
            at += *length;
        } else {
            return std::nullopt;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

LocalBackend::Answer Text(int status, std::string body) {
    return LocalBackend::Answer{status, std::move(body), "text/plain", {}, false, false};
}

}  // namespace

struct LocalBackend::State {
    std::string publicKey;
    std::string privateKey;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex lock;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> scripts;                    // by full path
    std::map<std::string, std::chrono::milliseconds> delays;  // by full path
    std::vector<Recorded> requests;
    std::map<std::string, bool> nonces;  // issued; true once used
    std::map<std::string, std::string> pidsByInstall;
    std::map<std::string, std::pair<std::string, std::string>> accountsByToken;  // fbId, pid
    CloudCopy cloud;
    std::map<std::string, bool> authNonces;  // the login's, apart from the backend's
    std::map<std::string, DeviceUser> usersByDevice;
    std::map<std::string, std::string> usersByRefreshToken;
    // Every access token handed out, with its user; written whole to `matchUsersFile` when one is named.
    std::map<std::string, std::string> usersByAccessToken;
    std::filesystem::path matchUsersFile;

    std::string NewAccessToken(const std::string& userId) {
        std::string token = "access-" + RandomHex(12);
        usersByAccessToken[token] = userId;
        if (!matchUsersFile.empty()) {
            // Written aside and renamed, so that a reader never sees half a table.
            std::filesystem::path aside = matchUsersFile;
            aside += ".new";
            {
                std::ofstream out(aside, std::ios::trunc);
                for (const auto& [each, user] : usersByAccessToken) out << each << ' ' << user << '\n';
            }
            std::error_code ignored;
            std::filesystem::rename(aside, matchUsersFile, ignored);
        }
        return token;
    }

    std::optional<std::chrono::system_clock::time_point> clock;  // none: the machine's
    int32_t competitionIndex = 1;
    std::chrono::seconds competitionLength{std::chrono::hours(24 * 7)};
    std::chrono::system_clock::time_point competitionEnd =
        std::chrono::system_clock::now() + competitionLength;
    std::map<std::string, BoardEntry> board;  // by player id
    struct Prize {
        int32_t competitionIndex = 0;
        int32_t place = 0;
        int32_t coins = 0;
        bool acknowledged = false;
    };
    std::map<std::string, Prize> prizes;  // the last won, by player id

    std::string NewPid() { return "pid-" + RandomHex(8); }

    std::chrono::system_clock::time_point Now() const {
        return clock.value_or(std::chrono::system_clock::now());
    }
    int64_t SecondsLeft() const {
        return std::chrono::duration_cast<std::chrono::seconds>(competitionEnd - Now()).count();
    }

    std::vector<BoardEntry> Ranked() const {
        std::vector<BoardEntry> ranked;
        for (const auto& [pid, entry] : board) ranked.push_back(entry);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const BoardEntry& a, const BoardEntry& b) { return a.score > b.score; });
        return ranked;
    }

    // One row of a leaderboard (Lead::Leaderboard::Ranking).
    static std::string Ranking(const BoardEntry& entry, int32_t index) {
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
        for (size_t i = 0; i < ranked.size() && int32_t(i) < count; ++i)
            rows += TextField(2, Ranking(ranked[i], int32_t(i)));
        return rows;
    }

    // A Lead: the competition's one leaderboard, or the prize of a finished one.
    std::string LeadAnswer(const std::string& pid, int32_t topEntries, const Prize* prize) const {
        std::string leaderboard = TextField(1, "Competition");
        if (prize) {
            std::string winnings = NumberField(1, prize->place) + NumberField(3, prize->coins);
            leaderboard += TextField(5, winnings);
            return NumberField(1, prize->competitionIndex) + TextField(2, leaderboard);
        }
        leaderboard +=
            TopRows(topEntries) + TextField(3, PlayerRow(pid)) + NumberField(6, int32_t(board.size()));
        return NumberField(1, competitionIndex) + TextField(2, leaderboard) + Number64Field(3, SecondsLeft());
    }

    // A CombinationLeads: the board as one segmented leaderboard of one rank range.
    std::string CombinationAnswer(const std::string& pid, int32_t perRange, const Prize* prize) const {
        std::string segmented = TextField(1, "Competition");
        if (prize) {
            std::string winnings = NumberField(1, prize->place) + NumberField(3, prize->coins);
            segmented += TextField(5, winnings);
            return NumberField(1, prize->competitionIndex) + TextField(2, segmented);
        }
        std::string range = TextField(1, "Top");
        std::vector<BoardEntry> ranked = Ranked();
        for (size_t i = 0; i < ranked.size() && int32_t(i) < perRange; ++i)
            range += TextField(3, Ranking(ranked[i], int32_t(i)));
        segmented +=
            TextField(3, range) + TextField(4, PlayerRow(pid)) + NumberField(6, int32_t(board.size()));
        return NumberField(1, competitionIndex) + TextField(2, segmented) + Number64Field(4, SecondsLeft());
    }

    static int32_t IntQuery(const httplib::Request& req, const std::string& name, int32_t fallback) {
        auto text = QueryValue(req.target, name);
        if (!text) return fallback;
        try {
            return std::stoi(*text);
        } catch (const std::exception&) {
            return fallback;
        }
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
            Answer answer{200, TextField(1, *currency) + DoubleField(2, value)};
            answer.signatureRequired = false;
            return answer;
        }
        static const char* const signedCalls[] = {
            "comp/lead",   "comp/segmentedLead", "comp/active",    "comp/getPositions",        "comp/update",
            "getposition", "comp/getPrizes",     "comp/ackPrizes", "facebook/getPlayerProfile"};
        if (std::find(std::begin(signedCalls), std::end(signedCalls), call) == std::end(signedCalls))
            return std::nullopt;
        if (!SignatureValid(req)) return Text(403, "Bad signature");
        if (call == "comp/active")
            return Answer{200, NumberField(1, competitionIndex) + Number64Field(3, SecondsLeft())};
        if (call == "comp/update") {
            nonceTaken = true;
            if (!QueryValue(req.target, "nonce") || !NonceAccepted(req)) return Text(403, "Bad nonce");
        }
        auto pid = QueryValue(req.target, "pid");
        if (!pid || !KnownPid(*pid)) return Text(401, "Unknown player");
        if (call == "comp/lead")
            return Answer{200, LeadAnswer(*pid, IntQuery(req, "topEntries", 5), nullptr)};
        if (call == "comp/segmentedLead")
            return Answer{200, CombinationAnswer(*pid, IntQuery(req, "maxEntriesPerLead", 5), nullptr)};
        if (call == "comp/update") {
            BoardEntry& entry = board[*pid];
            entry.pid = *pid;
            if (auto name = QueryValue(req.target, "n")) entry.name = *name;
            entry.country = QueryValue(req.target, "c").value_or(entry.country);
            entry.level = IntQuery(req, "sR", entry.level);
            entry.score += IntQuery(req, "s", 0);
            return Answer{200, NumberField(1, 1)};
        }
        if (call == "comp/getPositions") {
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
            std::string out = Number64Field(
                1, std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count());
            size_t at = 0;
            while (!names.empty() && at <= names.size()) {
                size_t end = std::min(names.find(',', at), names.size());
                std::string name = names.substr(at, end - at);
                out += TextField(2, TextField(1, "position-" + name) +
                                        TextField(3, QueryValue(req.target, "app").value_or("")) +
                                        TextField(4, name));
                at = end + 1;
            }
            return Answer{200, out + TextField(3, *pid)};
        }
        if (call == "comp/getPrizes") {
            auto prize = prizes.find(*pid);
            const Prize* pending =
                prize != prizes.end() && !prize->second.acknowledged ? &prize->second : nullptr;
            Prize none{competitionIndex - 1, -1, 0, false};
            if (!pending) pending = &none;
            if (QueryValue(req.target, "leadType") == "segmented")
                return Answer{200, CombinationAnswer(*pid, 0, pending)};
            return Answer{200, LeadAnswer(*pid, 0, pending)};
        }
        if (call == "comp/ackPrizes") {
            if (auto prize = prizes.find(*pid); prize != prizes.end()) prize->second.acknowledged = true;
            return Answer{200, NumberField(1, 1)};
        }
        for (const auto& [token, account] : accountsByToken)
            if (account.second == *pid)
                return Answer{200, TextField(1, account.first) + TextField(2, "Player " + account.first)};
        return Text(404, "No social account");
    }

    bool KnownPid(const std::string& pid) const {
        for (const auto& [install, given] : pidsByInstall)
            if (given == pid) return true;
        for (const auto& [token, account] : accountsByToken)
            if (account.second == pid) return true;
        return false;
    }

    // The cloud-save calls: signed, with a fresh nonce (taken here) and a player id this server gave out.
    Answer CloudSave(const std::string& call, const httplib::Request& req) {
        if (!SignatureValid(req)) return Text(403, "Bad signature");
        if (!QueryValue(req.target, "nonce") || !NonceAccepted(req)) return Text(403, "Bad nonce");
        auto pid = QueryValue(req.target, "pid");
        if (!pid || !KnownPid(*pid)) return Text(401, "Unknown player");
        if (call == "cs/update") {
            auto body = DecodeBase64(req.body);
            std::optional<CloudCopy> upload = body ? Decode(*body) : std::nullopt;
            if (!upload) return Text(400, "Not a cloud-sync record");
            if (auto number = QueryValue(req.target, "snapshotId")) {
                int32_t sent = std::stoi(*number);
                if (sent > cloud.snapshotId) {
                    cloud.snapshotId = sent;
                    cloud.snapshotGUID = QueryValue(req.target, "snapshotGUID").value_or("");
                    cloud.files = upload->files;
                }
            } else {
                for (const CloudFile& file : upload->files) {
                    auto kept = std::find_if(cloud.files.begin(), cloud.files.end(),
                                             [&](const CloudFile& f) { return f.key == file.key; });
                    if (kept == cloud.files.end())
                        cloud.files.push_back(file);
                    else
                        *kept = file;
                }
            }
        }
        Answer answer{200, Encode(cloud)};
        answer.signatureRequired = false;  // checked above
        return answer;
    }

    static Answer Json(int status, const nlohmann::json& body) {
        return Answer{status, body.dump(), "application/json", {}, false, false};
    }

    // The match service's login: "auth/nonce" hands out single-use nonces; "auth/deviceid" and
    // "auth/refresh" want "Authorization: QZA <public key>" and one of those nonces in "NonceSecurity".
    // A device login gives the device id its own user for good, a new access token and a new refresh
    // token; a refresh takes a refresh token it gave out and answers with a new access token.
    Answer Auth(const std::string& call, const httplib::Request& req) {
        if (call == "auth/nonce") {
            std::string nonce = RandomHex(16);
            authNonces[nonce] = false;
            return Json(200, {{"nonce", nonce}});
        }
        if (call != "auth/deviceid" && call != "auth/refresh") return Text(404, "No such call");
        if (req.method != "POST") return Json(405, {{"message", "POST only"}});
        if (req.get_header_value("Authorization") != "QZA " + publicKey)
            return Json(401, {{"message", "Not authorized"}});
        auto issued = authNonces.find(req.get_header_value("NonceSecurity"));
        if (issued == authNonces.end() || issued->second) return Json(403, {{"message", "Bad nonce"}});
        issued->second = true;
        nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object()) return Json(400, {{"message", "Not JSON"}});
        if (call == "auth/deviceid") {
            std::string device = body.value("device_id", "");
            if (device.empty()) return Json(400, {{"message", "No device_id"}});
            DeviceUser& user = usersByDevice[device];
            if (user.userId.empty()) user.userId = "user-" + RandomHex(6);
            user.refreshToken = "refresh-" + RandomHex(12);
            usersByRefreshToken[user.refreshToken] = user.userId;
            return Json(200, {{"user_id", user.userId},
                              {"access_token", NewAccessToken(user.userId)},
                              {"refresh_token", user.refreshToken}});
        }
        auto user = usersByRefreshToken.find(body.value("refresh_token", ""));
        if (user == usersByRefreshToken.end()) return Json(401, {{"message", "Unknown refresh token"}});
        return Json(200, {{"user_id", user->second}, {"access_token", NewAccessToken(user->second)}});
    }

    // What the server answers by itself: nonces, player ids for install ids, social logins (the access
    // token stands for one social account with its own player id) and the cloud-save calls, which take
    // their nonce themselves (`nonceTaken`).
    Answer BuiltIn(const std::string& call, const httplib::Request& req, bool& nonceTaken) {
        if (call == "client/nonce") {
            std::string nonce = RandomHex(16);
            nonces[nonce] = false;
            return Text(200, nonce);
        }
        if (call == "cs/get" || call == "cs/update") {
            nonceTaken = true;
            return CloudSave(call, req);
        }
        if (auto answer = Competition(call, req, nonceTaken)) return *answer;
        if (call.rfind("auth/", 0) == 0) {
            nonceTaken = true;
            return Auth(call, req);
        }
        if (call != "users/getId" && call != "login/fb") return Text(404, "No such call");
        if (!SignatureValid(req)) return Text(403, "Bad signature");
        if (call == "users/getId") {
            auto installId = QueryValue(req.target, "installId");
            if (!installId || installId->empty()) return Text(400, "No installId");
            auto [entry, added] = pidsByInstall.try_emplace(*installId);
            if (added) entry->second = NewPid();
            return Answer{200, TextField(1, entry->second)};
        }
        auto token = QueryValue(req.target, "accessToken");
        if (!token || token->empty()) return Text(401, "No access token");
        auto [account, added] = accountsByToken.try_emplace(*token);
        if (added) account->second = {"fb-" + RandomHex(6), NewPid()};
        return Answer{200, TextField(1, account->second.first) + TextField(2, account->second.second)};
    }

    bool SignatureValid(const httplib::Request& req) const {
        size_t sig = req.target.rfind("&sig=");
        if (sig == std::string::npos) return false;
        std::string signedPart = req.target.substr(0, sig);
        auto ap = QueryValue(signedPart, "ap");
        auto given = PercentDecode(req.target.substr(sig + 5));
        if (!ap || *ap != publicKey || !given) return false;
        std::string expected = Sha256Base64(signedPart + req.body + privateKey);
        return given->size() == expected.size() &&
               CRYPTO_memcmp(given->data(), expected.data(), expected.size()) == 0;
    }

    // Takes the nonce of the request when it was handed out and not used; a request without one passes.
    bool NonceAccepted(const httplib::Request& req) {
        auto nonce = QueryValue(req.target, "nonce");
        if (!nonce) return true;
        auto issued = nonces.find(*nonce);
        if (issued == nonces.end() || issued->second) return false;
        issued->second = true;
        return true;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        Recorded record;
        record.method = req.method;
        record.target = req.target;
        record.path = req.target.substr(0, req.target.find('?'));
        record.body = req.body;
        for (const auto& [name, value] : req.headers) record.headers.emplace_back(name, value);

        Answer answer;
        bool nonceTaken = false;
        std::unique_lock guard(lock);
        auto script = scripts.find(record.path);
        if (script != scripts.end())
            answer = script->second;
        else if (record.path.rfind(kBasePath, 0) == 0)
            answer = BuiltIn(record.path.substr(std::string(kBasePath).size()), req, nonceTaken);
        else
            answer = Text(404, "No such call");
        if (answer.signatureRequired && !SignatureValid(req))
            answer = Text(403, "Bad signature");
        else if (!nonceTaken && !NonceAccepted(req))
            answer = Text(403, "Bad nonce");
        if (auto delay = delays.find(record.path); delay != delays.end())
            answer.delay = std::max(answer.delay, delay->second);
        record.status = answer.status;
        record.answer = answer.body;
        requests.push_back(record);
        if (answer.delay.count() > 0) stopped.wait_for(guard, answer.delay, [&] { return stopping; });
        guard.unlock();

        res.status = answer.status;
        if (!answer.drop) {
            res.set_content(answer.body, answer.contentType);
            return;
        }
        std::string half = answer.body.substr(0, answer.body.size() / 2);
        res.set_content_provider(answer.body.size() + 1, answer.contentType,
                                 [half](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0 && !half.empty()) sink.write(half.data(), half.size());
                                     return false;  // the connection goes down here
                                 });
    }
};

LocalBackend::LocalBackend(std::string publicKey, std::string privateKey)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.publicKey = std::move(publicKey);
    s.privateKey = std::move(privateKey);
    s.server.set_keep_alive_max_count(1);
    auto handler = [&s](const httplib::Request& req, httplib::Response& res) { s.Handle(req, res); };
    s.server.Get(".*", handler);
    s.server.Post(".*", handler);
    s.port = s.server.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("The local backend found no free port");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening.
    for (int i = 0; i < 5000 && !s.server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!s.server.is_running()) {
        s.server.stop();
        s.thread.detach();
        throw std::runtime_error("The local backend did not start");
    }
}

LocalBackend::~LocalBackend() {
    {
        std::lock_guard guard(state_->lock);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LocalBackend::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + kBasePath;
}

void LocalBackend::WriteSecrets(const TempDataDir& dataDir) const {
    dataDir.WriteFile(".secrets.json", R"({"QZServerConstants": {"urlBase": ")" + BaseUrl() +
                                           R"(", "publicKey": ")" + state_->publicKey +
                                           R"(", "privateKey": ")" + state_->privateKey + R"("}})");
}

void LocalBackend::Script(const std::string& call, Answer answer) {
    std::lock_guard guard(state_->lock);
    state_->scripts[std::string(kBasePath) + call] = std::move(answer);
}

void LocalBackend::SetClock(std::chrono::system_clock::time_point now) {
    std::lock_guard guard(state_->lock);
    state_->clock = now;
}

void LocalBackend::SetCompetition(int32_t index, int64_t secondsLeft) {
    std::lock_guard guard(state_->lock);
    state_->competitionIndex = index;
    state_->competitionLength = std::chrono::seconds(secondsLeft);
    state_->competitionEnd = state_->Now() + state_->competitionLength;
}

int32_t LocalBackend::CompetitionIndex() const {
    std::lock_guard guard(state_->lock);
    return state_->competitionIndex;
}

std::vector<LocalBackend::BoardEntry> LocalBackend::Board() const {
    std::lock_guard guard(state_->lock);
    return state_->Ranked();
}

void LocalBackend::FinishCompetition(const std::vector<int32_t>& coinsByPlace) {
    std::lock_guard guard(state_->lock);
    State& s = *state_;
    std::vector<BoardEntry> ranked = s.Ranked();
    for (size_t i = 0; i < ranked.size() && i < coinsByPlace.size(); ++i)
        s.prizes[ranked[i].pid] = State::Prize{s.competitionIndex, int32_t(i) + 1, coinsByPlace[i], false};
    s.board.clear();
    ++s.competitionIndex;
    s.competitionEnd = s.Now() + s.competitionLength;
}

bool LocalBackend::HasPendingPrize(const std::string& pid) const {
    std::lock_guard guard(state_->lock);
    auto prize = state_->prizes.find(pid);
    return prize != state_->prizes.end() && !prize->second.acknowledged;
}

std::optional<std::string> LocalBackend::PlayerIdOf(const std::string& installId) const {
    std::lock_guard guard(state_->lock);
    auto found = state_->pidsByInstall.find(installId);
    if (found == state_->pidsByInstall.end()) return std::nullopt;
    return found->second;
}

void LocalBackend::Delay(const std::string& call, std::chrono::milliseconds delay) {
    std::lock_guard guard(state_->lock);
    state_->delays[std::string(kBasePath) + call] = delay;
}

void LocalBackend::Unscript(const std::string& call) {
    std::lock_guard guard(state_->lock);
    state_->scripts.erase(std::string(kBasePath) + call);
}

void LocalBackend::SetCloud(CloudCopy copy) {
    std::lock_guard guard(state_->lock);
    state_->cloud = std::move(copy);
}

LocalBackend::CloudCopy LocalBackend::Cloud() const {
    std::lock_guard guard(state_->lock);
    return state_->cloud;
}

std::string LocalBackend::Encode(const CloudCopy& copy) {
    std::string out;
    for (const CloudFile& file : copy.files) {
        std::string entry = TextField(1, file.key) + NumberField(2, file.revision) + TextField(3, file.guid) +
                            TextField(4, file.data);
        out += TextField(1, entry);
    }
    if (copy.snapshotId != 0) out += NumberField(2, copy.snapshotId);
    if (!copy.snapshotGUID.empty()) out += TextField(3, copy.snapshotGUID);
    return out;
}

std::optional<LocalBackend::CloudCopy> LocalBackend::Decode(const std::string& bytes) {
    auto fields = ReadFields(bytes);
    if (!fields) return std::nullopt;
    CloudCopy copy;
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

std::string LocalBackend::Base64(const std::string& bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    encoded.resize(size_t(written));
    return encoded;
}

void LocalBackend::WriteMatchUsersTo(const std::filesystem::path& file) {
    std::lock_guard guard(state_->lock);
    state_->matchUsersFile = file;
}

std::optional<LocalBackend::DeviceUser> LocalBackend::UserOfDevice(const std::string& deviceId) const {
    std::lock_guard guard(state_->lock);
    auto found = state_->usersByDevice.find(deviceId);
    if (found == state_->usersByDevice.end()) return std::nullopt;
    return found->second;
}

std::vector<LocalBackend::Recorded> LocalBackend::Requests() const {
    std::lock_guard guard(state_->lock);
    return state_->requests;
}

std::vector<LocalBackend::Recorded> LocalBackend::RequestsTo(const std::string& call) const {
    std::vector<Recorded> out;
    for (auto& r : Requests())
        if (r.path == std::string(kBasePath) + call) out.push_back(r);
    return out;
}

std::optional<std::string> LocalBackend::Recorded::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b));
            }))
            return value;
    return std::nullopt;
}

std::optional<std::string> LocalBackend::Recorded::Query(const std::string& name) const {
    return QueryValue(target, name);
}

std::string LocalBackend::Truncated(const std::string& record) {
    return record.substr(0, record.size() - 1);
}

std::string LocalBackend::WithWrongWireType(const std::string& record) {
    std::string out = record;
    uint8_t tag = uint8_t(out.at(0));
    uint8_t wireType = tag & 7;
    out[0] = char((tag & ~7) | (wireType == 2 ? 0 : 2));
    return out;
}

std::string LocalBackend::WithUnknownField(const std::string& record) {
    // Field 2047, varint 1.
    return record + std::string("\xF8\x7F\x01", 3);
}

}  // namespace testsupport
