// The local backend as bocce-backend runs it: its state kept in a file across restarts, the coupons, the
// test competition, the room table and the answers to requests a backend refuses. How the game's calls
// are answered is tested through the game's own requests in tests/backend.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/records/LeaderboardRecords.h"
#include "backend/records/PositionRecords.h"
#include "backend/records/ResponseRecords.h"
#include "savedata/records/ProtoSerializer.h"
#include "server/BackendServer.h"
#include "server/BackendWire.h"
#include "tests/support/TestSupport.h"

namespace backendservertest {

using backendserver::BackendServer;
namespace wire = backendserver::wire;

constexpr const char* kPublic = "pub";
constexpr const char* kPrivate = "private key";

BackendServer::Options InMemory() {
    BackendServer::Options options;
    options.publicKey = kPublic;
    options.privateKey = kPrivate;
    return options;
}

BackendServer::Options InFile(const testsupport::TempDataDir& dir) {
    BackendServer::Options options = InMemory();
    options.stateFile = dir.File("state.json");
    return options;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        }
    }
    return out;
}

struct Reply {
    int status = 0;
    std::string body;
};

// Requests as the game sends them: signed with the keys (the signature over the target and the body).
class Client {
public:
    explicit Client(const BackendServer& server, std::string privateKey = kPrivate)
        : http_("127.0.0.1", server.Port()), privateKey_(std::move(privateKey)) {}

    Reply Get(const std::string& call, const std::string& query, bool sign = true) {
        return Send("GET", call, query, "", sign, {});
    }
    Reply Post(const std::string& call, const std::string& query, const std::string& body, bool sign = true,
               httplib::Headers headers = {}) {
        return Send("POST", call, query, body, sign, std::move(headers));
    }
    std::string Nonce() { return Get("client/nonce", "", false).body; }

    // The player id of an install.
    std::string Pid(const std::string& install) {
        std::optional<::Pid> pid =
            ProtoSerializer().Decode<::Pid>(Get("users/getId", "installId=" + install).body);
        return pid && pid->pid ? *pid->pid : "";
    }

    // A login at the match service, with a fresh nonce of its own.
    Reply LoginReply(const std::string& call, const std::string& body) {
        const std::string nonce =
            nlohmann::json::parse(Get("auth/nonce", "", false).body, nullptr, false).value("nonce", "");
        return Post(call, "", body, false,
                    {{"Authorization", "QZA " + std::string(kPublic)}, {"NonceSecurity", nonce}});
    }
    nlohmann::json Login(const std::string& call, const nlohmann::json& body) {
        return nlohmann::json::parse(LoginReply(call, body.dump()).body, nullptr, false);
    }

private:
    Reply Send(const std::string& method, const std::string& call, std::string query, const std::string& body,
               bool sign, httplib::Headers headers) {
        std::string target = std::string(BackendServer::kBasePath) + call + "?timestamp=1";
        if (!query.empty()) target += "&" + query;
        if (sign) {
            target += "&ap=" + std::string(kPublic);
            target += "&sig=" + Escaped(wire::Sha256Base64(target + body + privateKey_));
        }
        auto result =
            method == "GET" ? http_.Get(target, headers) : http_.Post(target, headers, body, "text/plain");
        if (!result) return {};
        return {result->status, result->body};
    }

    httplib::Client http_;
    std::string privateKey_;
};

BackendServer::CloudCopy Copy(int32_t snapshot, const std::string& data) {
    return {snapshot, "guid-" + std::to_string(snapshot), {{"player.bytes", "g", 1, wire::Base64(data)}}};
}

std::string Upload(Client& client, const std::string& pid, const BackendServer::CloudCopy& copy) {
    return "app=Bocce&pid=" + pid + "&nonce=" + client.Nonce() +
           "&snapshotId=" + std::to_string(copy.snapshotId) + "&snapshotGUID=" + copy.snapshotGUID;
}

// Everything the backend gave out survives a restart on the same state file: the player ids, the match
// service's users and refresh tokens (and the users table it writes), the cloud copies, the coupons
// redeemed and the prizes.
TEST(BackendServerTest, ARestartOnTheSameStateFileKeepsWhatWasGivenOut) {
    testsupport::TempDataDir dir;
    std::string pid, user, refresh, token;
    {
        BackendServer server(InFile(dir));
        server.AddCoupon("WELCOME", 70);
        Client client(server);
        pid = client.Pid("install-1");
        ASSERT_FALSE(pid.empty());
        nlohmann::json login = client.Login("auth/deviceid", {{"device_id", "device-1"}});
        user = login.value("user_id", "");
        refresh = login.value("refresh_token", "");
        token = login.value("access_token", "");
        ASSERT_FALSE(refresh.empty());
        const BackendServer::CloudCopy copy = Copy(3, "profile bytes");
        EXPECT_EQ(
            client.Post("cs/update", Upload(client, pid, copy), wire::Base64(BackendServer::Encode(copy)))
                .status,
            200);
        EXPECT_EQ(client.Get("coupon", "code=WELCOME", false).body, "70");
        server.FinishCompetition({250});  // nobody on the board: no prize
    }
    BackendServer server(InFile(dir));
    server.AddCoupon("WELCOME", 70);
    Client client(server);
    EXPECT_EQ(client.Pid("install-1"), pid);
    EXPECT_NE(client.Pid("install-2"), pid);
    nlohmann::json again = client.Login("auth/refresh", {{"nonce", ""}, {"refresh_token", refresh}});
    EXPECT_EQ(again.value("user_id", ""), user);
    ASSERT_TRUE(server.UserOfDevice("device-1"));
    EXPECT_EQ(server.UserOfDevice("device-1")->userId, user);
    std::optional<BackendServer::CloudCopy> kept = server.CloudOf(pid);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->snapshotId, 3);
    EXPECT_EQ(kept->files.at(0).data, wire::Base64("profile bytes"));
    EXPECT_EQ(client.Get("coupon", "code=WELCOME", false).body, "redeemed");
    EXPECT_EQ(server.CompetitionIndex(), 2);
    // The users table is written at once, with the tokens of before the restart.
    server.WriteMatchUsersTo(dir.File("users.txt"));
    EXPECT_NE(dir.ReadFile("users.txt").find(token + " " + user + "\n"), std::string::npos);
}

TEST(BackendServerTest, AStateFileThatIsNotAStateStopsTheStartAndIsLeftAsItIs) {
    testsupport::TempDataDir dir;
    dir.WriteFile("state.json", "{\"version\": 1, \"players\": ");
    EXPECT_THROW(BackendServer server(InFile(dir)), std::runtime_error);
    EXPECT_EQ(dir.ReadFile("state.json"), "{\"version\": 1, \"players\": ");
}

// What a backend refuses gets its status, and the server goes on answering.
TEST(BackendServerTest, RefusedRequestsGetTheirStatusAndTheServerGoesOn) {
    BackendServer server(InMemory());
    Client client(server), stranger(server, "another key");
    const std::string pid = client.Pid("install-1");
    const std::string nonce = client.Nonce();
    ASSERT_EQ(client.Get("cs/get", "pid=" + pid + "&nonce=" + nonce).status, 200);
    const httplib::Headers login = {{"Authorization", "QZA " + std::string(kPublic)}};
    struct Case {
        const char* what;
        std::function<Reply()> send;
        int status;
    };
    const Case cases[] = {
        {"signed with another key", [&] { return stranger.Get("users/getId", "installId=i"); }, 403},
        {"not signed", [&] { return client.Get("users/getId", "installId=i", false); }, 403},
        {"no install id", [&] { return client.Get("users/getId", ""); }, 400},
        {"an unknown player", [&] { return client.Get("comp/lead", "pid=pid-unknown"); }, 401},
        {"a player id that is no text", [&] { return client.Get("comp/lead", "pid=%zz"); }, 401},
        {"a nonce used before", [&] { return client.Get("cs/get", "pid=" + pid + "&nonce=" + nonce); }, 403},
        {"an upload that is not Base64",
         [&] { return client.Post("cs/update", "pid=" + pid + "&nonce=" + client.Nonce(), "not base64!"); },
         400},
        {"a snapshot number that is no number",
         [&] {
             return client.Post("cs/update", "pid=" + pid + "&nonce=" + client.Nonce() + "&snapshotId=four",
                                wire::Base64(BackendServer::Encode(Copy(1, "x"))));
         },
         400},
        {"positions that are no record",
         [&] { return client.Post("comp/getPositions", "pid=" + pid, wire::Base64("\xFF\xFF")); }, 400},
        {"a device login whose id is a number",
         [&] { return client.LoginReply("auth/deviceid", R"({"device_id": 5})"); }, 400},
        {"a device login that is no JSON object", [&] { return client.LoginReply("auth/deviceid", "[1]"); },
         400},
        {"a login without a nonce",
         [&] { return client.Post("auth/deviceid", "", R"({"device_id": "d"})", false, login); }, 403},
        {"an unknown refresh token",
         [&] { return client.LoginReply("auth/refresh", R"({"refresh_token": "refresh-none"})"); }, 401},
        {"a coupon request without a code", [&] { return client.Get("coupon", "ts=1", false); }, 400},
        {"an unknown call", [&] { return client.Get("no/such/call", ""); }, 404},
        {"a body above the limit",
         [&] {
             return client.Post("cs/update", "pid=" + pid, std::string(BackendServer::kMaxBody + 1, 'A'));
         },
         413},
    };
    for (const Case& c : cases) EXPECT_EQ(c.send().status, c.status) << c.what;
    EXPECT_EQ(client.Pid("install-1"), pid);
}

// Each player's cloud copy is their own.
TEST(BackendServerTest, EachPlayerHasACloudCopyOfTheirOwn) {
    BackendServer server(InMemory());
    Client client(server);
    const std::string first = client.Pid("a"), second = client.Pid("b");
    const BackendServer::CloudCopy copy = Copy(0, "first's profile");
    ASSERT_EQ(client.Post("cs/update", Upload(client, first, copy), wire::Base64(BackendServer::Encode(copy)))
                  .status,
              200);
    std::optional<BackendServer::CloudCopy> seen =
        BackendServer::Decode(client.Get("cs/get", "pid=" + second + "&nonce=" + client.Nonce()).body);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->files.empty());
    seen = BackendServer::Decode(client.Get("cs/get", "pid=" + first + "&nonce=" + client.Nonce()).body);
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->files.size(), 1u);
    EXPECT_EQ(seen->files[0].data, wire::Base64("first's profile"));
}

// Coupons: a code pays its amount once, then reads "redeemed"; an unknown one reads "no". The file's
// codes are read at each request, so that codes can be added while the server runs.
TEST(BackendServerTest, ACouponPaysOnceAndTheFilesCodesAreReadAtEachRequest) {
    testsupport::TempDataDir dir;
    BackendServer server(InFile(dir));
    server.ReadCouponsFrom(dir.File("coupons.txt"));
    Client client(server);
    EXPECT_EQ(client.Get("coupon", "code=LATER&ts=1", false).body, "no");
    dir.WriteFile("coupons.txt", "# code amount\nLATER 40\nbad line\nA%26B -5\n");
    EXPECT_EQ(client.Get("coupon", "code=LATER&ts=2", false).body, "40");
    EXPECT_EQ(client.Get("coupon", "code=LATER&ts=3", false).body, "redeemed");
    EXPECT_EQ(client.Get("coupon", "code=" + Escaped("A%26B") + "&ts=4", false).body, "-5");
    EXPECT_TRUE(server.CouponRedeemed("LATER"));
    EXPECT_FALSE(server.CouponRedeemed("bad"));
}

// The program's competition: its own players on the board, each player who asks put on it, and once it is
// over every place wins a prize, given until it is acknowledged; then the next one runs.
TEST(BackendServerTest, TheTestCompetitionRanksWhoAsksAndPaysEveryPlaceWhenItIsOver) {
    BackendServer server(InMemory());
    const auto start = std::chrono::system_clock::now();
    server.SetClock(start);
    server.RunTestCompetition(std::chrono::minutes(10));
    Client client(server);
    const std::string pid = client.Pid("install-1");
    const std::string query = "app=Bocce&pid=" + pid + "&sR=2&country=italy&topEntries=5";
    std::optional<Lead> lead = ProtoSerializer().Decode<Lead>(client.Get("comp/lead", query).body);
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->compEndTimestamp, 600);
    const Lead::Leaderboard& board = lead->leaderboards.at(0);
    ASSERT_EQ(board.rankings.size(), 5u);
    EXPECT_EQ(board.rankings[0].name, "Rosa");
    ASSERT_TRUE(board.player);
    EXPECT_EQ(board.player->playerId, pid);
    EXPECT_EQ(board.player->leaderboardIndex, 4);

    // While it runs, the prize call answers the running competition.
    lead = ProtoSerializer().Decode<Lead>(client.Get("comp/getPrizes", query).body);
    ASSERT_TRUE(lead);
    EXPECT_GT(lead->compEndTimestamp, 0);
    EXPECT_FALSE(lead->leaderboards.at(0).winnings);

    server.SetClock(start + std::chrono::minutes(11));
    lead = ProtoSerializer().Decode<Lead>(client.Get("comp/getPrizes", query).body);
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->competitionIndex, 1);
    EXPECT_LE(lead->compEndTimestamp, 0);
    const Lead::Leaderboard& won = lead->leaderboards.at(0);
    ASSERT_TRUE(won.player && won.winnings);
    EXPECT_EQ(won.player->leaderboardIndex, 4);
    EXPECT_EQ(won.winnings->prize_coins, 100);
    EXPECT_TRUE(server.HasPendingPrize(pid));
    EXPECT_EQ(client.Get("comp/ackPrizes", "app=Bocce&pid=" + pid).status, 200);
    EXPECT_FALSE(server.HasPendingPrize(pid));
    EXPECT_EQ(server.CompetitionIndex(), 2);
    // The next board has the house players again and the player who asked.
    EXPECT_EQ(server.Board().size(), 5u);
}

// "Rooms" carries the room table the server was given, as the game's settings read it.
TEST(BackendServerTest, TheRoomsPositionCarriesTheRoomTable) {
    BackendServer server(InMemory());
    Client client(server);
    const std::string pid = client.Pid("install-1");
    auto positions = [&] {
        return ProtoSerializer().Decode<Positions>(
            client.Get("getposition", "app=Bocce&pid=" + pid + "&name=Rooms").body);
    };
    std::optional<Positions> without = positions();
    ASSERT_TRUE(without);
    EXPECT_TRUE(without->position.at(0).data.empty());
    const std::string rooms = R"({"minVersion": 0, "rooms": []})";
    server.SetRooms(rooms);
    std::optional<Positions> with = positions();
    ASSERT_TRUE(with);
    EXPECT_EQ(with->pid, pid);
    ASSERT_EQ(with->position.at(0).name, "Rooms");
    const Position::positionData& entry = with->position[0].data.at(0);
    EXPECT_EQ(entry.type, "RoomsProto");
    ASSERT_TRUE(entry.value);
    EXPECT_EQ(wire::DecodeBase64(entry.value->value), rooms);
}

}  // namespace backendservertest
