#include "tests/support/LocalBackend.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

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
    std::string encoded(4 * ((length + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, int(length));
    encoded.resize(size_t(written));
    return encoded;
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

// One length-delimited field of a record, as the backend's answers are encoded.
std::string TextField(int number, const std::string& text) {
    std::string out(1, char(number << 3 | 2));
    for (size_t length = text.size();; length >>= 7) {
        if (length < 0x80) {
            out += char(length);
            break;
        }
        out += char((length & 0x7F) | 0x80);
    }
    return out + text;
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
    std::map<std::string, Answer> scripts;  // by full path
    std::vector<Recorded> requests;
    std::map<std::string, bool> nonces;  // issued; true once used
    std::map<std::string, std::string> pidsByInstall;
    std::map<std::string, std::pair<std::string, std::string>> accountsByToken;  // fbId, pid

    std::string NewPid() { return "pid-" + RandomHex(8); }

    // What the server answers by itself: nonces, player ids for install ids, and social logins (the
    // access token stands for one social account with its own player id).
    Answer BuiltIn(const std::string& call, const httplib::Request& req) {
        if (call == "client/nonce") {
            std::string nonce = RandomHex(16);
            nonces[nonce] = false;
            return Text(200, nonce);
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
        std::unique_lock guard(lock);
        auto script = scripts.find(record.path);
        if (script != scripts.end())
            answer = script->second;
        else if (record.path.rfind(kBasePath, 0) == 0)
            answer = BuiltIn(record.path.substr(std::string(kBasePath).size()), req);
        else
            answer = Text(404, "No such call");
        if (answer.signatureRequired && !SignatureValid(req))
            answer = Text(403, "Bad signature");
        else if (!NonceAccepted(req))
            answer = Text(403, "Bad nonce");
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

std::optional<std::string> LocalBackend::PlayerIdOf(const std::string& installId) const {
    std::lock_guard guard(state_->lock);
    auto found = state_->pidsByInstall.find(installId);
    if (found == state_->pidsByInstall.end()) return std::nullopt;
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
