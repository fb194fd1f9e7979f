// Side quests, played user challenges, the tournament career and gameplay achievements of other titles:
// plain records, so undeclared fields are dropped.
#include <gtest/gtest.h>

#include "models/CareerSideProgressRecords.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"

namespace {

using namespace testsupport;

TEST(CareerSideProgressRecords, Encodings) {
    using QuestStage = SideQuestsDAO::StageData;
    using Challenge = OnlineChallengesDAO::StageData;
    using ActiveEvent = TournamentCareerDAO::ActiveSeasonInterval::ActiveEvent;
    // Each expected string is a list of fields, a tag (number times 8 plus wire type) and then the
    // value. In the first row 35 is 6*8+5, field 6 as four fixed bytes holding 2.0, and 52 00 is
    // field 10 with length 0: a nested record that is set but empty still leaves a trace, while an
    // absent one leaves none. Field 16 is the first to need a two-byte tag, hence 80 01 01. Empty
    // text inside a list is written as 22 00, or the list would come back shorter.
    ExpectEncodings({
        RegisteredRow("quest stage with empty stats",
                      QuestStage{.stageId = "s",
                                 .secondsPlayed = 2.0f,
                                 .stats = CareerScoreDAO_StageStats{},
                                 .isBoxOpened = true},
                      "0A 01 73 35 00 00 00 40 52 00 68 01"),
        RegisteredRow("-0.0 seconds not written", QuestStage{.secondsPlayed = -0.0f}, "", false),
        RegisteredRow("rating and download flag", Challenge{.rating = 5, .isDownloadIncrementSent = true},
                      "78 05 80 01 01"),
        RegisteredRow("best position flag alone", Challenge{.isBestPositionSet = true}, "40 01"),
        RegisteredRow("side quest without stages", SideQuestsDAO::SideQuestData{.sideQuestId = "q"},
                      "0A 01 71"),
        RegisteredRow("absent event", ActiveEvent{.isStarted = true}, "10 01"),
        RegisteredRow("event with both numbers 0",
                      ActiveEvent{.eventInfo = TournamentCareerDAO::NamedEventPerformance{}}, "0A 00"),
        RegisteredRow("achievement items",
                      GameplayAchievementDAO{.name = "a", .items = std::vector<std::string>{"x", ""}},
                      "1A 01 61 22 01 78 22 00"),
    });
    // The output follows field numbers, not the order of arrival: both elements of field 1 come
    // out ahead of field 3, though field 3 arrived between them.
    ExpectReencodings({
        Reencoded<QuestStage>("numbers 2 7 8 9 11 dropped", "10 01 38 01 40 01 48 01 58 01 18 03", "18 03"),
        Reencoded<Challenge>("numbers 2 and 9 dropped", "10 01 48 01 78 02", "78 02"),
        Reencoded<TournamentCareerDAO>("split list joins in arrival order", "0A 02 08 01 1A 00 0A 02 08 02",
                                       "0A 02 08 01 0A 02 08 02 1A 00"),
    });
}

// Decoding into held side quests, as the career score record does with its field, appends: two quests of
// one id stay two.
TEST(CareerSideProgressRecords, DecodingIntoHeldQuestsAppends) {
    const ProtoSerializer s;
    SideQuestsDAO held{.sideQuests = std::vector<SideQuestsDAO::SideQuestData>{{.sideQuestId = "q"}}};
    // The bytes hold one quest: field 1, three bytes long, with the id "q" inside.
    std::any merged = s.Deserialize(s.GetKeyImpl<SideQuestsDAO>(), held, FromHex("0A 03 0A 01 71"));
    // An empty result means the decoding failed, and the cast below would throw on it.
    ASSERT_TRUE(merged.has_value());
    const auto& quests = *std::any_cast<const SideQuestsDAO&>(merged).sideQuests;
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests[1].sideQuestId, "q");
}

}  // namespace
