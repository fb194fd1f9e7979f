/*
 * Pins the save format of the league and tournament records by exact bytes and by round trips
 * through the serializer. The two helpers turn records into bytes and hex text into records, and
 * report a failure themselves, so the tests can compare results directly. The recurring question
 * is what is left out: zeros and empty lists are, while present empty strings and list entries are
 * not.
 */
#include <gtest/gtest.h>

#include "savedata/records/LeagueDAO.h"
#include "savedata/records/ProtoSerializer.h"
#include "savedata/records/TournamentDAO.h"
#include "savedata/records/TournamentScoreDAO.h"
#include "tests/support/TestSupport.h"

using testsupport::FromHex;
using testsupport::ToHex;

namespace {

template <class R>
std::string Encode(const R& record) {
    // A failed encoding also returns empty text, so the expectation here is what keeps it apart
    // from a record that has nothing to write.
    auto bytes = ProtoSerializer().Encode(record);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

template <class R>
R Decode(const std::string& hex) {
    // On failure the hex text is shown and a default record is returned, so the calling test goes
    // on to its own checks.
    auto r = ProtoSerializer().Decode<R>(FromHex(hex));
    EXPECT_TRUE(r.has_value()) << hex;
    return r.value_or(R{});
}

TEST(LeagueRecordsTest, MemberEncodesOnlyWhatIsSet) {
    LeagueMemberDAO human;
    human.isHuman = true;
    human.flag = 5;
    // Both sides pass through ToHex, so the spaces in the expected text do not matter.
    EXPECT_EQ(ToHex(Encode(human)), ToHex(FromHex("10 01 18 05")));
    EXPECT_EQ(Decode<LeagueMemberDAO>("10 01 18 05"), human);
    EXPECT_EQ(Encode(LeagueMemberDAO{}), "");

    LeagueMemberDAO named;
    named.name = "";
    EXPECT_EQ(ToHex(Encode(named)), ToHex(FromHex("0A 00")));  // a present empty name is written
}

TEST(LeagueRecordsTest, AnAllZeroMemberStaysInTheList) {
    LeagueDAO league;
    // The entry has no content but still needs its tag and a length of 0; without them the number
    // of participants would shrink on loading.
    league.participants = std::vector<LeagueMemberDAO>{LeagueMemberDAO{}};
    EXPECT_EQ(ToHex(Encode(league)), ToHex(FromHex("0A 00")));
    LeagueDAO back = Decode<LeagueDAO>("0A 00");
    ASSERT_TRUE(back.participants.has_value());
    ASSERT_EQ(back.participants->size(), 1u);
    EXPECT_EQ((*back.participants)[0], LeagueMemberDAO{});

    LeagueDAO empty;
    empty.participants = std::vector<LeagueMemberDAO>{};
    EXPECT_EQ(Encode(empty), "");
    // An empty list leaves no trace in the bytes, so it loads as a missing one.
    EXPECT_FALSE(Decode<LeagueDAO>("").participants.has_value());
}

TEST(LeagueRecordsTest, FreshTournamentFilesAndScores) {
    std::vector<ScoreDAO> medals(3);
    // Type 0 is the default and leaves its entry empty, so the first entry is 0A 00 and the others
    // carry 08 01 and 08 02.
    for (int type = 0; type < 3; ++type) medals[static_cast<size_t>(type)].tournamentType = type;
    TournamentScoreDAO scores;
    scores.participants = std::move(medals);
    EXPECT_EQ(ToHex(Encode(scores)), ToHex(FromHex("0A 00 0A 02 08 01 0A 02 08 02")));
    EXPECT_EQ(Decode<TournamentScoreDAO>("0A 00 0A 02 08 01 0A 02 08 02"), scores);

    TournamentDAO type1;
    type1.tournamentType = 1;
    EXPECT_EQ(ToHex(Encode(type1)), ToHex(FromHex("18 01")));
    EXPECT_EQ(Decode<TournamentDAO>("18 01"), type1);
    EXPECT_EQ(Encode(TournamentDAO{}), "");
}

TEST(LeagueRecordsTest, FieldsTheGameNeverSetsSurviveALoadAndSave) {
    TournamentDAO t;
    t.stage = "stage";
    t.semiName = "semi";
    t.quarterName = "quarter";
    t.tirdPlaceName = "third";
    t.finalsName = "final";
    t.buttonName = "button";
    t.machesPlayed = 2;
    EXPECT_EQ(Decode<TournamentDAO>(ToHex(Encode(t))), t);

    LeagueDAO league;
    league.leagueLevel = 4;
    league.nextMatchActiveTime = 638000000000000000;
    // A negative time and one far beyond 32 bits must both come back exactly.
    league.creationTime = -1;
    EXPECT_EQ(Decode<LeagueDAO>(ToHex(Encode(league))), league);

    // An undeclared field (number 9) is skipped.
    LeagueDAO withUnknown = Decode<LeagueDAO>("28 04 48 07");
    EXPECT_EQ(withUnknown.leagueLevel, 4);
    // 48 07 is field 9 with the value 7. It does not disturb the level read before it, and saving
    // again drops it.
    EXPECT_EQ(ToHex(Encode(withUnknown)), ToHex(FromHex("28 04")));
}

}  // namespace
