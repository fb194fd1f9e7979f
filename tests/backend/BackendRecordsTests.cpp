// The backend's records: their write rules byte for byte, what they keep of fields they do not declare,
// and how repeated fields merge. Encoded and decoded through the game's serializer, as the backend does.
#include <gtest/gtest.h>

#include "backend/records/BackendStorageRecords.h"
#include "backend/records/InboxRecords.h"
#include "backend/records/LeaderboardRecords.h"
#include "backend/records/PositionRecords.h"
#include "backend/records/ResponseRecords.h"
#include "backend/records/SocialRecords.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;

// Each row pairs a record with its exact bytes in hex. A field starts with a key of field number
// times 8 plus wire type: 08 is field 1 as a varint, 0A is field 1 with a length, 11 is field 2 as
// eight fixed bytes and 1D is field 3 as four. Stored records and the backend both depend on these
// bytes, so a changed row means a changed format.
TEST(BackendRecords, EncodingsFollowEachFieldsWriteRule) {
    using Picture = FBPlayerProfile::Picture;
    // Numbers are written seven bits at a time, lowest first, with the top bit set while more
    // follow: 3600 is 28 * 128 + 16, so it becomes 90 1C. Field numbers above 15 need a longer key
    // in the same way: field 20 gives 20 * 8 + 2 = 162, written A2 01. A nested record is preceded
    // by its length, as in 0A 05 for the five bytes of the RequestCache entry. A float is stored
    // lowest byte first, so 1.5 ends in C0 3F.
    const std::vector<testsupport::EncodingRow> rows = {
        // Always written, also at 0 and false.
        RegisteredRow("fresh StatusMessage", StatusMessage{}, "08 00"),
        RegisteredRow("fresh CompetitionMessage", CompetitionMessage{}, "08 00 18 00"),
        RegisteredRow("fresh CurrencyExchange", CurrencyExchange{}, "11 00 00 00 00 00 00 00 00"),
        RegisteredRow("CompetitionMessage 3 3600",
                      CompetitionMessage{.competitionIndex = 3, .compEndTimestamp = 3600}, "08 03 18 90 1C"),
        RegisteredRow("fresh FBPlayerProfile picture data", Picture::Data{}, "08 00"),
        RegisteredRow("fresh friend picture data", FriendsProfiles::FriendProfileData::Picture::Data{},
                      "08 00"),
        RegisteredRow("fresh invitable friend picture data",
                      InvitableFriends::InvitableFriend::Picture::Data{}, "08 00"),
        // "set" strings: written when present, "" included.
        RegisteredRow("Pid empty", Pid{.pid = ""}, "0A 00"),
        RegisteredRow("Pid absent", Pid{}, ""),
        RegisteredRow("FBLogin fbId empty, pid absent", FBLogin{.fbId = ""}, "0A 00"),
        RegisteredRow("Sender name and FBId empty",
                      ServerMessages::QZServerMessage::Sender{.name = "", .FBId = ""}, "0A 00"),
        RegisteredRow("RequestsBackendStorage empty pid", RequestsBackendStorage{.lastKnownPid = ""},
                      "0A 00"),
        RegisteredRow(
            "RequestCache one entry",
            RequestCache{.requests = std::vector<RequestCache::Request>{{.key = "k", .bytesString = ""}}},
            "0A 05 0A 01 6B 12 00"),
        RegisteredRow("QZUserLogin after a failed login",
                      QZUserLogin{.deviceId = "d", .refreshToken = "r", .accessToken = "", .userId = ""},
                      "0A 01 64 12 01 72 1A 00 22 00"),
        // Strings that default to "" are left out when empty; numbers when 0.
        RegisteredRow("Ranking rank2 x", Lead::Leaderboard::Ranking{.rank2 = "x"}, "A2 01 01 78"),
        RegisteredRow("Ranking not ranked", Lead::Leaderboard::Ranking{.leaderboardIndex = -1},
                      "30 " + kMinusOne),
        RegisteredRow("PlayerPositions request for abc",
                      PlayerPositions{.players = {PlayerPositions::PlayerPosition{.playerId = "abc"}}},
                      "0A 05 12 03 61 62 63"),
        RegisteredRow("LeadPosition skips field 3",
                      PlayerPositions::PlayerPosition::LeadPosition{.leaderboardIndex = 2}, "20 02"),
        RegisteredRow("Params all zero", ServerMessages::QZServerMessage::Attachment::Params{}, ""),
        RegisteredRow("Params floatArg 1.5",
                      ServerMessages::QZServerMessage::Attachment::Params{.floatArg = 1.5f},
                      "1D 00 00 C0 3F"),
        RegisteredRow("MessagePoint id 1 read",
                      MessageDetails::MessagePoint{.message_id = 1, .is_read = true}, "08 01 38 01"),
        RegisteredRow("MessageBody hi is field 3", MessageDetails::MessageBody{.message = "hi"},
                      "1A 02 68 69"),
        RegisteredRow("fresh Lead", Lead{}, ""),
        RegisteredRow("fresh CombinationLeads", CombinationLeads{}, ""),
        RegisteredRow("fresh PlayerPositions", PlayerPositions{}, ""),
        RegisteredRow("fresh Positions", Positions{}, ""),
        RegisteredRow("fresh ServerMessage", ServerMessages::QZServerMessage{}, ""),
        // Present nested records are written even when empty.
        RegisteredRow("WinningsDAO ack", WinningsDAO{.ackReceived = true}, "10 01"),
        RegisteredRow("WinningsDAO empty Lead", WinningsDAO{.winningsLead = Lead{}}, "0A 00"),
        RegisteredRow("fresh WinningsDAO", WinningsDAO{}, ""),
        RegisteredRow("fresh QZUserLogin", QZUserLogin{}, ""),
        // A friend's file keeps the cloud-save file's rules: revision always, strings whenever set.
        RegisteredRow("friend with a file",
                      FriendsProfiles::FriendProfileData{
                          .files = {CloudSyncData::CloudSyncFile{.key = "a", .guid = ""}}},
                      "22 07 0A 01 61 10 00 1A 00"),
    };
    testsupport::ExpectEncodings(rows);
}

TEST(BackendRecords, ReadingRules) {
    const ProtoSerializer s;
    auto status = s.Decode<StatusMessage>(FromHex("08 01 12 02 6F 6B"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->success);
    EXPECT_EQ(status->message, "ok");

    // Only field 3 is sent. Field 1 keeps its default of 0, although the writer would always have
    // written it.
    auto competition = s.Decode<CompetitionMessage>(FromHex("18 90 1C"));
    ASSERT_TRUE(competition);
    EXPECT_EQ(competition->competitionIndex, 0);
    EXPECT_EQ(competition->compEndTimestamp, 3600);

    // Field 3 twice merges into one row, later values winning; field 2 twice gives two rows.
    auto board =
        s.Decode<Lead::Leaderboard>(FromHex("1A 05 0A 01 61 12 00  1A 04 12 02 70 31  12 02 0A 00  12 00"));
    // The first field 3 sets the name to "a" and the player id to "". The second carries only the
    // id "p1", which replaces the empty one and leaves the name alone. The presence check comes
    // first because the row is optional and is dereferenced below.
    ASSERT_TRUE(board && board->player);
    EXPECT_EQ(board->player->name, "a");
    EXPECT_EQ(board->player->playerId, "p1");
    // The second ranking, 12 00, has no content at all, yet it still adds a row.
    EXPECT_EQ(board->rankings.size(), 2u);

    // A save record's list stays absent until an element arrives.
    auto cache = s.Decode<RequestCache>("");
    // Empty input is a valid record with nothing set, not a decoding error, so the result itself
    // must be present.
    ASSERT_TRUE(cache);
    EXPECT_FALSE(cache->requests);
    auto stored = s.Decode<RequestsBackendStorage>(FromHex("0A 00"));
    // 0A 00 is a string of length 0. It must come back as present and empty, which is different
    // from an absent pid.
    ASSERT_TRUE(stored && stored->lastKnownPid);
    EXPECT_EQ(*stored->lastKnownPid, "");
}

TEST(BackendRecords, UndeclaredFieldsAreKeptWhereTheyArriveExceptInTheBackendsOwnFiles) {
    // 48 is 9 * 8 + 0, so this is field 9 holding the varint 7.
    const std::string unknown9 = "48 07";
    // The rows give the bytes read and the bytes expected when the record is written again. A kept
    // field moves behind the declared ones of its own record: in the ranking row 60 07, field 12,
    // ends up after 30 05, with the lengths unchanged. A dropped field also shortens what encloses
    // it, so the RequestCache entry goes from 0A 04 to 0A 02. Keeping is decided by each record
    // type: WinningsDAO drops field 9 at its own level, while the Lead inside it keeps one. The
    // undecodable rows have a wrong wire type, a bool of 2, or a length that runs past the input.
    testsupport::ExpectReencodings({
        Reencoded<Lead>("Lead field 9, written last", unknown9 + " 08 02", "08 02 " + unknown9),
        Reencoded<Lead>("field 12 inside a ranking row, kept in the row", "12 09 1A 07 0A 01 61 60 07 30 05",
                        "12 09 1A 07 0A 01 61 30 05 60 07"),
        Reencoded<WinningsDAO>("WinningsDAO top level, dropped", unknown9 + " 10 01", "10 01"),
        Reencoded<WinningsDAO>("WinningsDAO's Lead keeps its own", "0A 02 " + unknown9, "0A 02 " + unknown9),
        Reencoded<WinningsDAO>("WinningsDAO's CombinationLeads keeps its own", "1A 02 " + unknown9,
                               "1A 02 " + unknown9),
        Reencoded<RequestCache>("RequestCache entry, dropped", "0A 04 0A 00 " + unknown9, "0A 02 0A 00"),
        Reencoded<MessageDetails>("MessageDetails holds only what it keeps", "0A 01 78 10 01",
                                  "0A 01 78 10 01"),
        Reencoded<FriendsProfiles>("a friend's file keeps its own", "22 06 22 04 " + unknown9 + " 10 00",
                                   "22 06 22 04 10 00 " + unknown9),
        // A decoding error means no record at all.
        Undecodable<StatusMessage>("success sent as text", "0A 01 61"),
        Undecodable<StatusMessage>("success 2", "08 02"),
        Undecodable<StatusMessage>("message past the end", "12 05 61"),
        Undecodable<WinningsDAO>("Lead past the end", "0A 03 08 01"),
    });
}

}  // namespace
