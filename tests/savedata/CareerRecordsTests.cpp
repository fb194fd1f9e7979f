// The career's two save records, through the game's serializer.
#include <gtest/gtest.h>

#include "savedata/records/CareerProgressDAO.h"
#include "savedata/records/CareerScoreDAO.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"

using namespace testsupport;

// Brace-made records are compared with exact bytes, so a changed field number, type or default
// shows up here as a changed save format.
TEST(CareerRecordsTest, Encodings) {
    using StageScore = CareerScoreDAO::StageScore;
    using SubStage = CareerProgressDAO::SubStage;
    using Stage = CareerProgressDAO::Stage;
    // A tag byte is the field number times 8 plus the wire type. For score 0.5, 15 is field 2 as a
    // 32-bit value, and 00 00 00 3F is 0.5f with its low byte first.
    ExpectEncodings({
        RegisteredRow("score 0.0 is left out", StageScore{.name = "a", .score = 0.0f}, "0A 01 61"),
        RegisteredRow("score 0.5", StageScore{.score = 0.5f}, "15 00 00 00 3F"),
        RegisteredRow("empty p1Score stays present", SubStage{.p1Score = PlayerProgressScoreDAO{}}, "1A 00"),
        RegisteredRow("three empty sub-stages", Stage{.subStages = std::vector<SubStage>(3)},
                      "0A 00 0A 00 0A 00"),
        RegisteredRow("a stage's run",
                      Stage{.name = "s", .playedGames = 2, .wonGames = 1, .lastPlayedTime = 1},
                      "12 01 73 18 02 20 01 28 01"),
        RegisteredRow("empty side quests are written",
                      CareerScoreDAO{.maxStageReached = 3, .sideQuestsDAO = SideQuestsDAO{}}, "10 03 32 00"),
        RegisteredRow("fresh records", CareerProgressDAO{}, ""),
    });
    // Tag 52 is field 10 with a length. Its two bodies of two bytes, 08 01 and 10 02, come back as
    // one body of four, so a repeated single message is joined, not replaced.
    ExpectReencodings({
        // Not a field of the score record: dropped at the next save.
        Reencoded<CareerScoreDAO>("field 7 dropped", "38 01 10 02", "10 02"),
        Reencoded<StageScore>("stats merge", "52 02 08 01 52 02 10 02", "52 04 08 01 10 02"),
    });
}
