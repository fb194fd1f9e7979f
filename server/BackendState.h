#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace backendserver {

// One saved file of a player's cloud copy; `data` is the Base64 text it was uploaded with.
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

struct BoardEntry {
    std::string pid;
    std::string name;
    std::string country;
    int32_t level = 0;
    int32_t score = 0;
};

// The match service's user of a device and the refresh token its last device login gave.
struct DeviceUser {
    std::string userId;
    std::string refreshToken;
};

// What the backend keeps for good: the players, their logins and cloud copies, the competition and its
// prizes, the coupons redeemed. Nonces and the record of requests are not kept: a nonce is fetched right
// before the one call that uses it.
struct BackendState {
    struct Prize {
        int32_t competitionIndex = 0;
        int32_t place = 0;  // 1 for the winner
        int32_t coins = 0;
        bool acknowledged = false;
    };

    std::map<std::string, std::string> pidsByInstall;
    std::map<std::string, std::pair<std::string, std::string>> accountsByToken;  // social id, pid
    std::map<std::string, CloudCopy> cloudByPid;
    std::map<std::string, DeviceUser> usersByDevice;
    std::map<std::string, std::string> usersByRefreshToken;
    // Every access token handed out, with its user: the match server's table.
    std::map<std::string, std::string> usersByAccessToken;
    int32_t competitionIndex = 1;
    std::chrono::seconds competitionLength{std::chrono::hours(24 * 7)};
    std::chrono::system_clock::time_point competitionEnd;
    std::map<std::string, BoardEntry> board;  // by player id
    std::map<std::string, Prize> prizes;      // the last won, by player id
    std::set<std::string> redeemedCoupons;

    // The state as JSON text, and back; none when the text is not such a state.
    std::string ToJson() const;
    static std::optional<BackendState> FromJson(const std::string& text);

    // Written aside and renamed, so that a crash never leaves half a file; false when it could not be.
    bool SaveTo(const std::filesystem::path& file) const;
};

// Writes `text` to a file beside `file` and renames it over `file`, so that a reader never sees half of
// it; `secret` files are readable by their owner only. False when it could not be written.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text, bool secret = false);

}  // namespace backendserver
