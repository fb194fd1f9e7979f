/*
 * Turns the backend's state into JSON text and back, and puts text on disk by replacing a file in
 * one step. ToJson and FromJson mirror each other key by key, so a field added to one belongs in
 * the other too. SaveTo passes ToJson's text to WriteAtomically, which fills and flushes a
 * neighbouring file before renaming it over the target. Nothing here takes a lock, so the state
 * must not change while it is being written out.
 */
#include "server/BackendState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace backendserver {

using nlohmann::json;

std::string BackendState::ToJson() const {
    json out;
    // FromJson accepts this number alone, so a changed number has to change there as well.
    out["version"] = 1;
    out["players"] = pidsByInstall;
    // Starting from an object makes an empty table come out as {} rather than null.
    json accounts = json::object();
    for (const auto& [token, account] : accountsByToken)
        accounts[token] = {{"socialId", account.first}, {"pid", account.second}};
    out["accounts"] = accounts;
    json clouds = json::object();
    for (const auto& [pid, copy] : cloudByPid) {
        json files = json::array();
        for (const CloudFile& f : copy.files)
            files.push_back({{"key", f.key}, {"guid", f.guid}, {"revision", f.revision}, {"data", f.data}});
        clouds[pid] = {
            {"snapshotId", copy.snapshotId}, {"snapshotGUID", copy.snapshotGUID}, {"files", files}};
    }
    out["cloud"] = clouds;
    json devices = json::object();
    for (const auto& [device, user] : usersByDevice)
        devices[device] = {{"userId", user.userId}, {"refreshToken", user.refreshToken}};
    out["devices"] = devices;
    out["refreshTokens"] = usersByRefreshToken;
    out["accessTokens"] = usersByAccessToken;
    // Saved as a list, since each entry carries its player id, from which FromJson rebuilds the
    // map's keys.
    json board_ = json::array();
    for (const auto& [pid, e] : board)
        board_.push_back({{"pid", e.pid},
                          {"name", e.name},
                          {"country", e.country},
                          {"level", e.level},
                          {"score", e.score}});
    // The end is kept in whole seconds since the clock's epoch: the cast drops the fraction, so
    // 1000.9 s comes back as 1000 s.
    out["competition"] = {
        {"index", competitionIndex},
        {"lengthSeconds", competitionLength.count()},
        {"endSeconds",
         std::chrono::duration_cast<std::chrono::seconds>(competitionEnd.time_since_epoch()).count()},
        {"board", board_}};
    json prizes_ = json::object();
    for (const auto& [pid, p] : prizes)
        prizes_[pid] = {{"competitionIndex", p.competitionIndex},
                        {"place", p.place},
                        {"coins", p.coins},
                        {"acknowledged", p.acknowledged}};
    out["prizes"] = prizes_;
    out["redeemedCoupons"] = redeemedCoupons;
    return out.dump(1);
}

std::optional<BackendState> BackendState::FromJson(const std::string& text) {
    json in = json::parse(text, nullptr, false);
    // Text that does not parse gives a discarded value instead of an exception, and that is not an
    // object. The type test must come first because value() throws on a non-object; a missing
    // version reads as 0 and is refused.
    if (!in.is_object() || in.value("version", 0) != 1) return std::nullopt;
    // at() throws on a missing key and get() on a wrong type, so one bad entry rejects the whole
    // text. The result is built in a local, so a half-filled state never gets out. A newly
    // required key also makes files saved without it unreadable.
    try {
        BackendState s;
        s.pidsByInstall = in.at("players").get<std::map<std::string, std::string>>();
        for (const auto& [token, account] : in.at("accounts").items())
            s.accountsByToken[token] = {account.at("socialId").get<std::string>(),
                                        account.at("pid").get<std::string>()};
        for (const auto& [pid, copy] : in.at("cloud").items()) {
            CloudCopy c;
            c.snapshotId = copy.at("snapshotId").get<int32_t>();
            c.snapshotGUID = copy.at("snapshotGUID").get<std::string>();
            for (const json& f : copy.at("files"))
                c.files.push_back({f.at("key").get<std::string>(), f.at("guid").get<std::string>(),
                                   f.at("revision").get<int32_t>(), f.at("data").get<std::string>()});
            s.cloudByPid[pid] = std::move(c);
        }
        for (const auto& [device, user] : in.at("devices").items())
            s.usersByDevice[device] = {user.at("userId").get<std::string>(),
                                       user.at("refreshToken").get<std::string>()};
        s.usersByRefreshToken = in.at("refreshTokens").get<std::map<std::string, std::string>>();
        s.usersByAccessToken = in.at("accessTokens").get<std::map<std::string, std::string>>();
        const json& competition = in.at("competition");
        s.competitionIndex = competition.at("index").get<int32_t>();
        s.competitionLength = std::chrono::seconds(competition.at("lengthSeconds").get<int64_t>());
        s.competitionEnd = std::chrono::system_clock::time_point(
            std::chrono::seconds(competition.at("endSeconds").get<int64_t>()));
        for (const json& e : competition.at("board")) {
            BoardEntry entry{e.at("pid").get<std::string>(), e.at("name").get<std::string>(),
                             e.at("country").get<std::string>(), e.at("level").get<int32_t>(),
                             e.at("score").get<int32_t>()};
            s.board[entry.pid] = entry;
        }
        for (const auto& [pid, p] : in.at("prizes").items())
            s.prizes[pid] = {p.at("competitionIndex").get<int32_t>(), p.at("place").get<int32_t>(),
                             p.at("coins").get<int32_t>(), p.at("acknowledged").get<bool>()};
        s.redeemedCoupons = in.at("redeemedCoupons").get<std::set<std::string>>();
        return s;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

bool BackendState::SaveTo(const std::filesystem::path& file) const {
    // Marked secret because the state holds refresh and access tokens.
    return WriteAtomically(file, ToJson(), true);
}

bool WriteAtomically(const std::filesystem::path& file, const std::string& text, bool secret) {
    // Same directory as the target, so the rename stays within one file system. The name is fixed,
    // so two writes of the same file must not overlap.
    std::filesystem::path aside = file;
    aside += ".new";
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, secret ? 0600 : 0644);
    if (fd < 0) return false;
    size_t written = 0;
    // write() may take less than it was offered, so the loop goes on from where it stopped; an
    // error ends it early and shows as a short count below.
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += size_t(n);
    }
    // On disk before the rename, so that a power cut leaves the old file or the new one.
    bool ok = written == text.size() && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when the write or flush failed;
    // its own failure counts as well.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(aside.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(aside, file, error);
    return !error;
}

}  // namespace backendserver
