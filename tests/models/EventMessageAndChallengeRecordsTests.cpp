// Online event messages and user challenges of other titles: a table per family, through the game's
// serializer. These records keep undeclared fields at their own level (the promotions drop them).
#include <gtest/gtest.h>

#include "models/OnlineEventRecords.h"
#include "models/UserChallengeRecords.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;

TEST(OnlineEventRecords, EncodingsAndUndeclaredFields) {
    // Absent and empty differ only for some fields. An empty callbackHandle gives 0A 00, while an
    // empty title or data gives no bytes at all. List elements are written even when they have no
    // content, so two blank promotions take 0A 00 twice and the count survives.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh event", OnlineEvent{}, ""),
        RegisteredRow("message title empty", OnlineEvent::EventMessage{.title = ""}, ""),
        RegisteredRow("fresh event leaderboards", EventLeads{}, ""),
        // Fields 1 and 2 are written whenever set, 3 and 4 only with text.
        RegisteredRow("callback handle empty", FBModels::Response{.callbackHandle = "", .data = ""}, "0A 00"),
        RegisteredRow("response all null", FBModels::Response{}, ""),
        RegisteredRow("two promotions", Promotions{.promotions = std::vector<Promotions::Promotion>(2)},
                      "0A 00 0A 00"),
    });
    // A0 01 is the varint 160, which is field 20 with wire type 0, and 07 is its value.
    const std::string unknown20 = "A0 01 07";
    // Undeclared fields are written back after the declared ones, whatever order they came in. In
    // the second row the panel is field 9 with six bytes: three of field 20, then the text "a".
    // They swap places on the way out and the length stays 6.
    testsupport::ExpectReencodings({
        Reencoded<OnlineEvent>("kept after field 10", unknown20 + " 52 00 08 01", "08 01 52 00 " + unknown20),
        Reencoded<OnlineEvent>("kept inside its panel", "4A 06 " + unknown20 + " 0A 01 61",
                               "4A 06 0A 01 61 " + unknown20),
        Reencoded<Promotions>("dropped by the promotions", unknown20 + " 0A 00", "0A 00"),
        Reencoded<Promotions>("a promotion comes out empty", "0A 05 08 01 12 01 78", "0A 00"),
        Reencoded<EventLeads>("kept inside a backend leaderboard", "2A 03 " + unknown20,
                              "2A 03 " + unknown20),
    });

    const ProtoSerializer s;
    // No bytes at all is a valid message, not a failure. Of the four fields checked, the first two
    // stay unset, but data and error come out as empty text.
    auto fresh = s.Decode<FBModels::Response>("");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->callbackHandle);
    EXPECT_FALSE(fresh->status);
    EXPECT_EQ(fresh->data, "");
    EXPECT_EQ(fresh->error, "");

    // Decoding into a list that holds events appends; a second time stamp replaces the first.
    OnlineEventsList list{.serverTimeTimestamp = 1, .eventsList = {OnlineEvent{.name = "old"}}};
    // Read in order, the time stamp goes from the held 1 to 2, then an event named "n" joins "old"
    // in the list, and the last two bytes set the time stamp to 3.
    std::any merged =
        s.Deserialize(s.GetKeyImpl<OnlineEventsList>(), list, FromHex("08 02 12 03 1A 01 6E 08 03"));
    ASSERT_TRUE(merged.has_value());
    const auto& events = std::any_cast<const OnlineEventsList&>(merged);
    EXPECT_EQ(events.serverTimeTimestamp, 3);
    ASSERT_EQ(events.eventsList.size(), 2u);
    EXPECT_EQ(events.eventsList[1].name, "n");
}

TEST(UserChallengeRecords, EncodingsAndUndeclaredFields) {
    using Body = UserChallengeDetails::UserChallengeBody;
    using Entry = UserChallengeDetails::userchallengeleaderboard;
    using Ranking = UpdateLeadResponse::LeaderboardUpdate::Ranking;
    // The tag 82 01 is 130, field 16 holding text. The two entry rows show the same id 5 as a
    // number (08 05) and as text (0A 01 35, where 35 is the character "5"). A text score of "0" is
    // written because it is not empty, unlike a number 0.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh body", Body{}, ""),
        RegisteredRow("name has a two-byte tag", Body{.name = "n"}, "82 01 01 6E"),
        RegisteredRow("top-level entry", userchallengeleaderboard{.player_id = 5}, "08 05"),
        RegisteredRow("nested entry", Entry{.player_id = "5"}, "0A 01 35"),
        RegisteredRow("player info before the file",
                      Entry{.playerinfo = UserChallengeDetails::PlayerInfo{}, .replayFile = "r"},
                      "1A 00 22 01 72"),
        RegisteredRow("a score of 0 is text", Ranking{.score = "0"}, "4A 01 30"),
        RegisteredRow("fresh details", UserChallengeDetails{}, ""),
    });
    // A declared field that arrives with the wrong wire type makes the whole decoding fail; it is
    // not set aside as undeclared. That is why swapping the bytes of the two entry types fails
    // both ways, although both use field 1.
    testsupport::ExpectReencodings({
        Reencoded<UserChallengeDetails::PlayerInfo>("field 6 before the kept field 5", "28 01 32 01 78",
                                                    "32 01 78 28 01"),
        Reencoded<UserChallengeDetails>("everything kept in its store", "0A 01 78 15 00 00 80 3F",
                                        "0A 01 78 15 00 00 80 3F"),
        Reencoded<Body>("kept inside a leaderboard entry", "72 05 28 01 0A 01 61", "72 05 0A 01 61 28 01"),
        // The two entry records share a name, not a schema.
        Undecodable<userchallengeleaderboard>("a text id", "0A 01 35"),
        Undecodable<Entry>("an integer id", "08 05"),
    });

    const ProtoSerializer s;
    // Two entries of field 2 stand on either side of an empty field 3. The split does not restart
    // the list, and the empty message still counts as one element of lastPlaces.
    auto update = s.Decode<UpdateLeadResponse>(FromHex("12 03 0A 01 61 1A 00 12 03 0A 01 62"));
    ASSERT_TRUE(update);
    ASSERT_EQ(update->updatedLeaderboards.size(), 2u);
    EXPECT_EQ(update->updatedLeaderboards[1].name, "b");
    EXPECT_EQ(update->lastPlaces.size(), 1u);
    auto body = s.Decode<Body>("");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->screenshot_url_shareable, "");
}

}  // namespace
