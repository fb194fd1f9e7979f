// The legacy lobby's and legacy match's leaderboard positions on the menu's position displays, answered
// by the local test backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "app/DisplaySource.h"
#include "backend/LeaderboardPositionInfoManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "online/MultiplayerRooms.h"
#include "online/screens/LegacyLeaderboardDisplays.h"
#include "online/screens/LegacyLobbyPrefabs.h"
#include "online/screens/MultiplayerLobbyLayer.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/ProtoCodec.h"
#include "screens/LeaderboardPositionDisplay.h"
#include "tests/backend/BackendFixture.h"
#include "tests/online/PairedNetwork.h"
#include "tests/ui/NavigationTestSupport.h"

namespace {

using Position = PlayerPositions::PlayerPosition;

// A position of `pid` at `index` (0 first) of `total`; unranked (no lead position) for index -1.
Position At(const std::string& pid, int32_t index, int32_t total = 100) {
    // The index counts from 0 and the displayed place from 1, so index 4 is shown as "5 place".
    // The default total of 100 matters when a player was unranked before, since the gain is then
    // counted from it.
    Position position;
    position.playerId = pid;
    if (index < 0) return position;
    Position::LeadPosition lead;
    lead.leadName = "Competition";
    lead.leaderboardIndex = index;
    lead.totalInLead = total;
    position.leadPositions.push_back(lead);
    return position;
}

// Puts a lobby with its position displays in a fresh scene, backed by the local test backend.
// Tests script the backend with `Answer`, start a fetch, then step until the display holds a
// position.
class LegacyLeaderboardDisplaysTest : public backendtest::BackendFixture {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        BackendFixture::SetUp();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The room list holds only the Wizard room, the type the lobby test searches with.
        auto rooms = std::make_unique<MultiplayerRooms>();
        MultiplayerRooms::RoomInfo room;
        room.room = MultiplayerRoomType::Wizard;
        room.fee = 500;
        room.prize = 900;
        rooms->rooms.push_back(room);
        MultiplayerRooms::SetInstanceForTests(std::move(rooms));
        QZPlayerSettings::instance().Model().version = 1;
        scene.Build();
        lobby = LegacyLobbyPrefabs::BuildLobby(scene.root);
        lobby->SetNetwork(&network);
        // Nobody is connected, so the lobby has no opponent to show.
        network.players = 0;
        // The displays' component sits on the lobby's own object, so activating that object
        // activates both.
        positions = lobby->gameObject()->GetComponent<LegacyLeaderboardDisplays>();
        ASSERT_TRUE(positions);
        manager = LeaderboardPositionInfoManager::instance();
    }
    void TearDown() override {
        // The reverse of `SetUp`: the backend is taken down before the world it was started in is
        // reset.
        BackendFixture::TearDown();
        uitest::ResetWorld();
    }

    // Scripts the reply to every position request in the test, whichever player is asked about.
    // `Encode` gives an optional, dereferenced here because a position built by `At` is expected
    // to encode.
    void Answer(const Position& position) {
        PlayerPositions answer;
        answer.players.push_back(position);
        testsupport::LocalBackend::Answer scripted;
        scripted.body = *proto::Encode(answer);
        server.Script("comp/getPositions", scripted);
    }
    static std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : "<none>"; }

    uitest::NavigationScene scene;
    onlinetest::PairedNetwork network;
    MultiplayerLobbyLayer* lobby = nullptr;
    LegacyLeaderboardDisplays* positions = nullptr;
    LeaderboardPositionInfoManager* manager = nullptr;
};

TEST_F(LegacyLeaderboardDisplaysTest, TheLobbyShowsThePlayersFetchedPositionOnTheTerminal) {
    // Without this entry the check for an empty cache would pass even if opening the lobby cleared
    // nothing.
    const Position stale = At("stale", 0);
    manager->AddPlayerPositionFromExternalSource(&stale);
    Answer(At("ignored", 4));
    // The answer waits until the cache has been seen empty.
    server.Delay("comp/getPositions", std::chrono::milliseconds(500));
    lobby->FindMatch(MultiplayerRoomType::Wizard);
    EXPECT_TRUE(manager->playerPositions.empty());  // opening the lobby forgets the cached positions
    ASSERT_TRUE(StepUntil([&] { return positions->display1->myPosition().has_value(); }));
    EXPECT_FALSE(lobby->pid.empty());
    // The display keeps the id it asked for, the lobby's own, although the scripted answer names
    // "ignored".
    EXPECT_EQ(positions->display1->pid, lobby->pid);
    EXPECT_EQ(Text(positions->display1->myLabel), "5 place");
    // No opponent yet: its display waits.
    EXPECT_FALSE(positions->display2->myPosition().has_value());
    EXPECT_TRUE(positions->display2->myLoader->gameObject()->activeInHierarchy());
    // Looks at what is actually shown: the place must be among the texts of the last layer in the
    // snapshot, not merely set on the label.
    engine::DisplaySnapshot shown = app::TakeSnapshot();
    ASSERT_FALSE(shown.layers.empty());
    const auto& texts = shown.layers.back().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5 place"), texts.end());
}

TEST_F(LegacyLeaderboardDisplaysTest, TheOpponentsDisplayShowsTheIdItIsGiven) {
    // The lobby is activated directly instead of through `FindMatch`, so the test alone decides
    // whose position the second display fetches.
    lobby->gameObject()->SetActive(true);
    positions->FetchPlayerInfo(2, "pid-b", std::nullopt);
    EXPECT_EQ(positions->display2->pid, "pid-b");
    // Nothing is scripted here, so the backend answers by itself. An unranked player still gets a
    // position, one without a place, and that ends the wait.
    ASSERT_TRUE(StepUntil([&] { return positions->display2->myPosition().has_value(); }));
    // The backend has no such player on its board.
    EXPECT_EQ(Text(positions->display2->myLabel), LeaderboardPositionDisplay::kNotRanked);
    positions->Hide(2);
    EXPECT_FALSE(positions->display2->gameObject()->activeSelf());
    // Fetching again brings a hidden display back; no separate call to show it is needed.
    positions->FetchPlayerInfo(2, "pid-b", std::nullopt);
    EXPECT_TRUE(positions->display2->gameObject()->activeSelf());
}

// After a match: the position cached before it gives the places gained.
TEST_F(LegacyLeaderboardDisplaysTest, ThePositionCachedBeforeAMatchGivesThePlacesGained) {
    // `oldPlace` tells two absences apart: 0 is a cached player without a rank, and an empty
    // optional is a player not in the cache.
    struct Case {
        const char* name;
        std::optional<Position> cached;
        std::optional<int> oldPlace;
        const char* gained;  // null: no arrow
    };
    // The new place is 5 in each case. From place 12 the gain is 12 - 5 = 7. An unranked player
    // counts from the board's total, 100 - 5 = 95. From place 3 the player has fallen, so no arrow
    // appears.
    const Case cases[] = {
        {"place 12 to 5", At("p9", 11), 12, "7"},
        {"unranked to 5 of 100", At("p9", -1), 0, "95"},
        {"not seen before", std::nullopt, std::nullopt, nullptr},
        {"place 3 to 5", At("p9", 2), 3, nullptr},
    };
    // The lobby stays closed, so that its own search does not ask for the player's position.
    Answer(At("p9", 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty cache; otherwise "not seen before" would find the entry
        // of the case before it.
        manager->ClearPlayerCache();
        if (c.cached) manager->AddPlayerPositionFromExternalSource(&*c.cached);
        auto old = positions->TryGetPlayerFromCachedList("p9");
        ASSERT_EQ(old.has_value(), c.oldPlace.has_value());
        if (old) {
            EXPECT_EQ(old->position, *c.oldPlace);
            // An unranked player has no lead position to take a name from, so the leaderboard name
            // is empty.
            EXPECT_EQ(old->leaderboard, *c.oldPlace > 0 ? "Competition" : "");
        }
        // `old` is taken before this clear and passed to the fetch, so the gain does not depend on
        // the cache still holding the entry.
        positions->ClearPlayerCache();
        positions->FetchPlayerInfo(1, "p9", old);
        ASSERT_TRUE(StepUntil([&] { return positions->display1->myPosition().has_value(); }));
        EXPECT_EQ(Text(positions->display1->myLabel), "5 place");
        // The arrow's object must be inactive, not just blank, when nothing was gained.
        EXPECT_EQ(positions->display1->leadPosChangeObject->activeSelf(), c.gained != nullptr);
        if (c.gained) {
            EXPECT_EQ(Text(positions->display1->leadPosChangeLabel), c.gained);
        }
    }
}

}  // namespace
