// The legacy lobby: the rules two devices settle, and two lobbies pairing over a scripted transport.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/DisplaySource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "foundation/ConfigBase.h"
#include "online/LegacyLobbyRules.h"
#include "online/MultiplayerRooms.h"
#include "online/RankedConnectionDescription.h"
#include "online/screens/LegacyLeaderboardPositions.h"
#include "online/screens/LegacyLobbyPrefabs.h"
#include "online/screens/MultiplayerLobbyLayer.h"
#include "profile/QZPlayerSettings.h"
#include "tests/online/PairedNetwork.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"

namespace {

using onlinetest::PairedNetwork;

// 1234.25 and 1234.75 are exact in binary, so they are true halves and go to the even digit,
// 1234.2 and 1234.8. 0.05f is stored slightly above 0.05, so it is no tie and rounds up to 0.1.
TEST(LegacyLobbyRulesTest, TheRatingShowsOneDecimalWithHalvesToEven) {
    const struct {
        float rating;
        const char* shown;
    } cases[] = {{1234.25f, "1234.2"}, {1234.75f, "1234.8"}, {1200, "1200.0"}, {0.05f, "0.1"}, {-3.25f, "-3.2"}};
    for (const auto& c : cases) EXPECT_EQ(LegacyLobbyRules::RatingText(c.rating), c.shown) << c.rating;
}

// The cases put the limit between versions 3 and 4: from 4 on the room's arena is kept. Below that
// ParkArena becomes DockArena, and OldArena becomes ParkArena for Rookie but stays for Pro.
TEST(LegacyLobbyRulesTest, OlderOpponentsPlayOnTheArenasTheyKnow) {
    using R = MultiplayerRoomType;
    using A = ArenaType;
    const struct {
        A roomArena;
        R room;
        int version;
        A played;
    } cases[] = {
        {A::ParkArena, R::King, 3, A::DockArena},   {A::ParkArena, R::Wizard, 3, A::DockArena},
        {A::OldArena, R::Rookie, 3, A::ParkArena},  {A::OldArena, R::Pro, 3, A::OldArena},
        {A::ParkArena, R::Pro, 2, A::DockArena},    {A::OldArena, R::Pro, 1, A::OldArena},
        {A::ParkArena, R::Wizard, 4, A::ParkArena}, {A::ParkArena, R::Rookie, 8, A::ParkArena},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.room)) + " v" + std::to_string(c.version));
        EXPECT_EQ(LegacyLobbyRules::ArenaForOpponent(c.roomArena, c.room, c.version), c.played);
    }
}

// Each device passes its own stamp first, so the same pair is tested from both sides: 7 against 3
// gives tag 0 on one device and 1 on the other. Both then pick the same room name without a
// further message.
TEST(LegacyLobbyRulesTest, TheLargerStampThrowsFirstAndNamesTheReconnectionRoom) {
    EXPECT_EQ(LegacyLobbyRules::FirstThrowerTag(7, 3), 0);
    EXPECT_EQ(LegacyLobbyRules::FirstThrowerTag(3, 7), 1);
    EXPECT_EQ(LegacyLobbyRules::SupportRoomName(7, "mine", 3, "theirs"), "mine");
    EXPECT_EQ(LegacyLobbyRules::SupportRoomName(3, "mine", 7, "theirs"), "theirs");
}

// The limit counts bytes, not characters: "abcé" is five bytes long, so a limit of 4 falls inside
// the last character.
TEST(LegacyLobbyRulesTest, APeersTextIsCutBetweenCharacters) {
    EXPECT_EQ(LegacyLobbyRules::ForDisplay("short", 32), "short");
    EXPECT_EQ(LegacyLobbyRules::ForDisplay(std::string(100, 'a'), 32), std::string(32, 'a'));
    // "é" is two bytes: a cut through it drops the whole character.
    EXPECT_EQ(LegacyLobbyRules::ForDisplay("abcé", 4), "abc");
}

TEST(RankedConnectionDescriptionTest, NoTableGivesNoDefault) {
    engine::Engine::Reset();
    engine::Log::Capture log;
    EXPECT_EQ(RankedConnectionDescription::GetDefault(), nullptr);
    auto table = std::make_unique<RankedConnectionDescription>();
    // Nothing is set on the new entries, so the 10 tries and the minimum wait of 8 checked below
    // are the defaults of the types.
    table->connect.emplace_back().connectionTry.emplace_back();
    RankedConnectionDescription::SetInstanceForTests(std::move(table));
    const auto* first = RankedConnectionDescription::GetDefault();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->connectionTry.size(), 1u);
    EXPECT_EQ(first->connectionTry[0].numConnectionTries, 10);
    EXPECT_FLOAT_EQ(first->connectionTry[0].waitInRoom.min, 8);
    // Resets again so that the table installed here does not reach later tests.
    engine::Engine::Reset();
}

// A network whose error the test switches on.
class FailingNetwork : public PairedNetwork {
public:
    bool failing = false;
    bool isInError() override { return failing; }
};

// Remembers which positions the lobby asked to show.
class SeenPositions : public LegacyLeaderboardPositions {
public:
    std::vector<std::pair<int, std::string>> fetched;
    int clears = 0;
    void ClearPlayerCache() override { ++clears; }
    // Records the request and looks nothing up. The tests expect display 1 for the player and 2
    // for the opponent.
    void FetchPlayerInfo(int display, const std::string& pid, std::optional<OldPosition>) override {
        fetched.emplace_back(display, pid);
    }
};

// Puts two lobbies into one scene and joins their networks, so both sides of a pairing run in one
// process and advance with the same frames. They share one profile and differ in pid, network and
// position recorder.
class LegacyLobbyTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        uitest::ResetWorld();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::Seed(11);
        auto rooms = std::make_unique<MultiplayerRooms>();
        MultiplayerRooms::RoomInfo room;
        room.room = MultiplayerRoomType::Wizard;
        room.fee = 500;
        room.prize = 900;
        room.arenaType = ArenaType::ParkArena;
        // The table holds just the Wizard room with ParkArena, so the searches must use that type
        // and the arena agreed on later can be traced back to it.
        rooms->rooms.push_back(room);
        MultiplayerRooms::SetInstanceForTests(std::move(rooms));
        PlayerModel& model = QZPlayerSettings::instance().Model();
        model.version = 1;  // no model update on entry
        model.eloRating = 1234.25f;
        model.multiplayerWins = 3;
        scene.Build();
        first = LegacyLobbyPrefabs::BuildLobby(scene.root);
        second = LegacyLobbyPrefabs::BuildLobby(scene.root);
        PairedNetwork::Join(a, b);
        // The casts are needed because a braced list takes elements of one type, and &a alone
        // would make a tuple of FailingNetwork*.
        for (auto [lobby, network, positions, id] :
             {std::tuple(first, static_cast<PairedNetwork*>(&a), &firstPositions, "pid-a"),
              std::tuple(second, static_cast<PairedNetwork*>(&b), &secondPositions, "pid-b")}) {
            lobby->SetNetwork(network);
            lobby->SetLeaderboardPositions(positions);
            lobby->pid = id;
            // players stands at 0 while no opponent is there; a test sets it to 1 to let one
            // arrive.
            network->players = 0;
        }
    }
    // TearDown runs before the fixture's members are destroyed, so the networks and recorders that
    // the lobbies were given still exist while the world is reset.
    void TearDown() override { uitest::ResetWorld(); }

    // The first lobby is opened through FindMatch, the second by hand. Its room type has to be set
    // before it is activated, as activation starts the search.
    void Open() {
        first->FindMatch(MultiplayerRoomType::Wizard);
        second->roomType = MultiplayerRoomType::Wizard;
        second->gameObject()->SetActive(true);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
    }
    static std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : "<none>"; }

    testsupport::TempDataDir dataDir;
    engine::Log::Capture log;
    uitest::NavigationScene scene;
    MultiplayerLobbyLayer* first = nullptr;
    MultiplayerLobbyLayer* second = nullptr;
    FailingNetwork a;
    PairedNetwork b;
    SeenPositions firstPositions, secondPositions;
};

TEST_F(LegacyLobbyTest, TheSearchShowsThePlayerAndTheRoomOnTheTerminal) {
    Open();
    Step();
    EXPECT_EQ(Text(first->text), "Looking for a match...");
    EXPECT_EQ(Text(first->name), "You");  // the profile has no name: "Anonymous"
    EXPECT_EQ(Text(first->wins), "Wins: 3");
    EXPECT_EQ(Text(first->score), "Rank: 1234.2");
    EXPECT_EQ(Text(first->opponentName), "Searching...");
    EXPECT_EQ(a.starts.size(), 1u);
    EXPECT_EQ(firstPositions.clears, 1);
    // Before an opponent is known the lobby asks for the player's own position and no other.
    EXPECT_EQ(firstPositions.fetched, (std::vector<std::pair<int, std::string>>{{1, "pid-a"}}));
    engine::DisplaySnapshot shown = app::TakeSnapshot();
    ASSERT_FALSE(shown.layers.empty());
    // Reads what the terminal would show. Both lobbies use the same profile, so the expected texts
    // hold for either one.
    const auto& texts = shown.layers.back().texts;
    for (const char* expected : {"Looking for a match...", "Searching...", "Wins: 3", "Rank: 1234.2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    const auto& buttons = shown.layers.back().buttons;
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](const auto& b) { return b.Caption() == "Back"; }));
}

// Equal stamps: both redraw and resend, and the next cards settle one first thrower and one room.
TEST_F(LegacyLobbyTest, TwoLobbiesWithEqualStampsRedrawAndAgree) {
    Open();
    Step();
    // The stamps are made equal after the search has begun and before players changes, so the
    // first cards exchanged are certain to tie.
    first->introTimeStamp = second->introTimeStamp = 5;
    a.players = b.players = 1;
    Step();
    EXPECT_EQ(Text(first->text), "Found an opponent!");
    // Redrawing and resending takes a few more frames, and the limit of 10 turns a handshake that
    // never settles into a failure instead of an endless loop.
    for (int i = 0; i < 10 && !(first->state.isHandShakeReceived && second->state.isHandShakeReceived); ++i) Step();
    ASSERT_TRUE(first->state.isHandShakeReceived);
    ASSERT_TRUE(second->state.isHandShakeReceived);
    EXPECT_TRUE(log.ContainsSubstring("Resend Intro"));
    EXPECT_NE(first->introTimeStamp, second->introTimeStamp);
    // A sum of 1 means that one side holds tag 0 and the other tag 1. The next check ties tag 0 to
    // the larger stamp.
    EXPECT_EQ(first->state.p.activeTag + second->state.p.activeTag, 1);
    EXPECT_EQ(first->state.p.activeTag == 0, first->introTimeStamp > second->introTimeStamp);
    EXPECT_EQ(first->state.p.supportRoomNameGUID, second->state.p.supportRoomNameGUID);
    EXPECT_EQ(first->state.p.player2Pid, "pid-b");
    EXPECT_EQ(first->state.p.multiplayerVersion, 8);
    // With version 8 on both sides the rule for older opponents does not apply, so ParkArena is
    // not swapped for DockArena.
    EXPECT_EQ(first->state.p.MPArena, static_cast<int>(ArenaType::ParkArena));
    EXPECT_EQ(Text(first->opponentName), "Anonymous");
    EXPECT_EQ(firstPositions.fetched.back(), (std::pair<int, std::string>{2, "pid-b"}));
    // Both sequences run, then the match would load.
    Step(static_cast<int>(2.5f / kFrame));
    // The 2.5 s before this check are 50 frames of 0.05 s. The log line shows that the lobby got
    // as far as loading the match.
    EXPECT_TRUE(log.ContainsSubstring("the online match cannot load"));
    EXPECT_EQ(first->state.p.player1Pid, "pid-a");
}

// The back key and button leave only while no opponent is there.
TEST_F(LegacyLobbyTest, BackLeavesOnlyBeforeAnOpponentIsThere) {
    Open();
    Step();
    a.players = b.players = 1;
    Step();
    ASSERT_TRUE(first->state.isHandShakeSent);
    // Counted once the handshake is out, so any further stop could come only from the back button.
    const int stops = a.stops;
    first->OnBackButton();
    EXPECT_EQ(a.stops, stops);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The opponent leaves: the search starts over with a fresh room proposal.
    const std::string proposal = first->supportRoomNameGUID;
    a.players = 0;
    Step();
    EXPECT_FALSE(first->state.isHandShakeSent);
    EXPECT_NE(first->supportRoomNameGUID, proposal);
    // The count is read again after the search has restarted, so the comparison measures the back
    // button's own stop.
    const int stopsBefore = a.stops;
    first->OnBackButton();
    EXPECT_EQ(a.stops, stopsBefore + 1);
}

TEST_F(LegacyLobbyTest, WithoutANetworkTheLobbySaysSo) {
    // Set before Open(), so the lobby already finds no network when it starts and must not start a
    // search at all.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Open();
    Step();
    EXPECT_EQ(Text(first->text), "You need to be connected to a network...");
    EXPECT_TRUE(a.starts.empty());
}

// A network error starts the search over, every frame until it clears.
TEST_F(LegacyLobbyTest, ANetworkErrorRestartsTheSearch) {
    Open();
    Step();
    const size_t starts = a.starts.size();
    a.failing = true;
    Step(3);
    // Three failing frames must add exactly three starts, one per frame; after the error clears,
    // three more frames must add none.
    EXPECT_EQ(a.starts.size(), starts + 3);
    a.failing = false;
    Step(3);
    EXPECT_EQ(a.starts.size(), starts + 3);
    EXPECT_EQ(Text(first->text), "Looking for a match...");
}

}  // namespace
