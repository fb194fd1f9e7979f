/*
 * Checks how a player's leaderboard position turns into label text, a count of places gained, and
 * the states of a display that fetches it from the backend. The text and arrow rules are tested as
 * plain static calls on hand-made positions, with no scene. The fixture then builds a display with
 * its labels and scripts the server's answer, so that a fetch can be followed from loading dots to
 * result or failure. Fetched positions also go into a manager shared by the displays, which is how
 * a later request can be answered at once from its cache.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "backend/LeaderboardPositionInfoManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "savedata/records/ProtoCodec.h"
#include "screens/LeaderboardPositionDisplay.h"
#include "tests/backend/BackendFixture.h"

namespace {

using backendtest::BackendFixture;
using Display = LeaderboardPositionDisplay;
using Position = PlayerPositions::PlayerPosition;

// A position whose first lead position is `index` of `total`; no lead position for index -2.
Position At(int32_t index, int32_t total = 100, std::optional<std::string> prize = std::nullopt) {
    Position position;
    position.playerId = "p";
    // Index -2 returns a position with an empty lead list, which differs from index -1, where a
    // lead position exists but holds no place.
    if (index == -2) return position;
    PlayerPositions::PlayerPosition::LeadPosition lead;
    lead.leaderboardIndex = index;
    lead.totalInLead = total;
    // An empty name still creates a prize, so a prize without a name can be tested apart from no
    // prize at all.
    if (prize) {
        lead.prize = Lead_Leaderboard_Prize{};
        lead.prize->name = *prize;
    }
    position.leadPositions.push_back(lead);
    return position;
}

TEST(LeaderboardPositionDisplayText, APlaceReadsAsItsNumberOrItsPrize) {
    struct Case {
        std::optional<Position> position;
        const char* text;
    };
    // Indices count from 0, so index 4 reads as place 5. A prize name replaces the number only
    // when it is not empty, and no position, no lead position and index -1 all read as not ranked.
    const Case cases[] = {
        {At(4), "5 place"},
        {At(4, 100, ""), "5 place"},
        {At(4, 100, "Top 5%"), "Top 5%"},
        {At(0), "1 place"},
        {At(-2), "Not Ranked "},
        {At(-1), "Not Ranked "},
        {std::nullopt, "Not Ranked "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Display::PositionText(c.position ? &*c.position : nullptr), c.text);
    }
}

TEST(LeaderboardPositionDisplayText, TheArrowCountsThePlacesGained) {
    struct Case {
        std::optional<Position> old;
        Position now;
        int32_t gained;
    };
    // A gain is the old index minus the new one: 11 - 4 = 7. Without an old place the count starts
    // from the last place, so index 9, which is place 10 of 100, gives 100 - 10 = 90. An
    // unchanged, worse or lost place gives 0, never a negative number.
    const Case cases[] = {
        {At(11), At(4), 7},        // place 12 to place 5
        {At(-2), At(9, 100), 90},  // no old place: from the bottom of 100
        {std::nullopt, At(9, 100), 90},
        {At(4), At(4), 0},
        {At(2), At(4), 0},
        {At(11), At(-2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        EXPECT_EQ(Display::PlacesGained(c.now, Display::OldPositionInfo{true, c.old}), c.gained);
    }
}

class LeaderboardPositionDisplayTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Position");
        // The object stays inactive until its labels and loader are assigned, so the display first
        // wakes with its references in place.
        object->SetActive(false);
        display = object->AddComponent<Display>();
        display->myLabel = engine::SceneObject::Create("Label", object)->AddComponent<engine::Label>();
        display->myLoader = engine::SceneObject::Create("Loader", object)->AddComponent<engine::Label>();
        display->leadPosChangeObject = engine::SceneObject::Create("Arrow", object);
        display->leadPosChangeLabel =
            engine::SceneObject::Create("Change", display->leadPosChangeObject.get())
                ->AddComponent<engine::Label>();
        object->SetActive(true);
    }
    void Answer(const PlayerPositions& positions, int status = 200) {
        testsupport::LocalBackend::Answer answer;
        answer.status = status;
        // The body is encoded with the same codec as the records, so a test describes its answer
        // as a structure and not as bytes.
        answer.body = *proto::Encode(positions);
        server.Script("comp/getPositions", answer);
    }

    Display* display = nullptr;
};

TEST_F(LeaderboardPositionDisplayTest, ItShowsDotsWhileLoadingThenThePlaceAndThePlacesGained) {
    PlayerPositions answer;
    answer.players.push_back(At(4, 100));
    // The answer must carry the id that is asked for below, because At fills in a fixed one.
    answer.players[0].playerId = "p9";
    Answer(answer);
    // The answer waits long enough for the dots of the first frames to show.
    server.Delay("comp/getPositions", std::chrono::milliseconds(500));
    EXPECT_TRUE(display->myLoader->gameObject()->activeSelf());
    Display::OldPositionInfo old{true, At(11)};
    display->FetchPlayerInfo("p9", &old);
    // The first dot is there straight after the call, before any frame. Half a second and one more
    // short frame later there are two.
    EXPECT_EQ(display->myLoader->text(), ".");
    engine::Engine::Step(0.5f);
    engine::Engine::Step(0.01f);
    EXPECT_EQ(display->myLoader->text(), "..");
    ASSERT_TRUE(StepUntil([&] { return display->myPosition().has_value(); }));
    EXPECT_EQ(display->myLabel->text(), "5 place");
    EXPECT_FALSE(display->myLoader->gameObject()->activeSelf());
    EXPECT_TRUE(display->leadPosChangeObject->activeSelf());
    EXPECT_EQ(display->leadPosChangeLabel->text(), "7");
    // Hidden, it forgets; shown again, it waits for its owner.
    display->gameObject()->SetActive(false);
    // Hiding clears both the position and the player id, so a display that is reused for another
    // row cannot show the previous player's place.
    EXPECT_FALSE(display->myPosition().has_value());
    EXPECT_EQ(display->pid, "");
    display->gameObject()->SetActive(true);
    EXPECT_EQ(display->myLabel->text(), "");
    EXPECT_TRUE(display->myLoader->gameObject()->activeSelf());
    EXPECT_FALSE(display->leadPosChangeObject->activeSelf());
}

TEST_F(LeaderboardPositionDisplayTest, AFailedRequestShowsNotRanked) {
    Answer(PlayerPositions{}, 500);
    display->FetchPlayerInfo("p9", nullptr);
    ASSERT_TRUE(StepUntil([&] { return display->myLabel->text() == Display::kNotRanked; }));
    EXPECT_FALSE(display->myLoader->gameObject()->activeSelf());
    EXPECT_FALSE(display->leadPosChangeObject->activeSelf());
    // A failure is shown but not stored, so the cache holds no entry that would pass for a real
    // answer.
    EXPECT_TRUE(LeaderboardPositionInfoManager::instance()->playerPositions.empty());
}

TEST_F(LeaderboardPositionDisplayTest, AnAnswerForAnEarlierPlayerDoesNotReplaceTheLaterOne) {
    Position cached = At(0);
    cached.playerId = "second";
    // The second player is put in the cache beforehand, so that request is answered at once while
    // the first is still held back by the 100 ms delay.
    LeaderboardPositionInfoManager::instance()->AddPlayerPositionFromExternalSource(&cached);
    testsupport::LocalBackend::Answer slow;
    PlayerPositions first;
    first.players.push_back(At(6));
    slow.body = *proto::Encode(first);
    slow.delay = std::chrono::milliseconds(100);
    server.Script("comp/getPositions", slow);
    display->FetchPlayerInfo("first", nullptr);
    display->FetchPlayerInfo("second", nullptr);
    EXPECT_EQ(display->myLabel->text(), "1 place");
    // Two cached positions mean the late answer has arrived and been stored. Only then does an
    // unchanged label show that the display ignored it.
    ASSERT_TRUE(
        StepUntil([&] { return LeaderboardPositionInfoManager::instance()->playerPositions.size() == 2; }));
    EXPECT_EQ(display->myLabel->text(), "1 place");
    EXPECT_EQ(display->pid, "second");
}

}  // namespace
