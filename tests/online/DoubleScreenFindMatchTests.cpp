// The split-screen bench's two searches meet each other on the local match server; each found match plays
// on its own game screen and court, in its own panel, and the bench books no fee and pays no prize.
#include <gtest/gtest.h>

#include <thread>

#include "backend/QZServerRequestsBackend.h"
#include "backend/QZUser.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"
#include "foundation/ConfigBase.h"
#include "match/BoccePlayer.h"
#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "online/MultiplayerRooms.h"
#include "online/RoomServer.h"
#include "online/screens/BocceRemotePlayer.h"
#include "online/screens/FindMatchScreen.h"
#include "online/screens/OnlineBocceGameType.h"
#include "profile/QZPlayerSettings.h"
#include "screens/DoubleScreen.h"
#include "server/MatchServer.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"

// A namespace of this file's own: its helpers may share names with other files' helpers.
namespace doublescreenfindmatchtest {

using engine::SceneObject;
using namespace std::chrono_literals;

// Plays the split-screen bench against a real match server running inside the test. The fixture
// starts the server, gives it two tokens, logs in one user directly and the other through a saved
// file, and builds the bench with two empty panels. Pressing find match should then put one search
// in each panel, pair them with each other and replace each with a running match. The helpers step
// frames until a condition holds and look up the match inside a panel. The second test takes the
// bench's room away and expects no search at all.
template <class F>
bool StepUntil(F done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        testsupport::StepFrame(1.0f / 20);
    }
    return true;
}

SceneObject* Panel(const std::string& name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::Widget>()->SetDimensions(720, 640);
    return object;
}

// Looks at direct children and returns null while there is no match yet, which lets the wait below
// use it as its condition.
GameScreen* Playing(SceneObject* panel) {
    for (SceneObject* child : panel->Children())
        if (auto* screen = child->GetComponent<GameScreen>()) return screen;
    return nullptr;
}

// The temporary data directory is declared first and is therefore destroyed last, after the server
// and the scene that follow it.
class DoubleScreenFindMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        server = std::make_unique<matchserver::MatchServer>();
        ASSERT_TRUE(server->Start());
        server->SetUsers({{"tokA", "userA"}, {"tokB", "userB"}});
        // The server has to be running before its address is read and put into the config.
        const std::string address = server->MatchmakingUrl();
        testsupport::UseConfig([&](ConfigBase& c) {
            c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly;
            c.matchServerUrl = address;
        });
        QZServerRequestsBackend::instance()->SetCachedPlayerId("77");
        QZUser& player = QZUser::instance();
        player.model.userId = "userA";
        // The token and user id must match a pair given to the server above.
        player.model.accessToken = "tokA";
        // The second search's login, as a run before left it.
        QZUser second(DoubleScreen::kTestUserFile);
        second.model.userId = "userB";
        second.model.accessToken = "tokB";
        second.Save();

        scene.Build();
        SceneObject* object = SceneObject::Create("DoubleScreen", scene.root);
        // The bench starts inactive. The first test expects the find-match call to bring it to the
        // top; the second expects it to stay like this.
        object->SetActive(false);
        bench = object->AddComponent<DoubleScreen>();
        bench->screen1 = Panel("Upper", object);
        bench->screen2 = Panel("Lower", object);
    }
    void TearDown() override {
        // The world is reset while the server still exists, since the matches in it hold room
        // clients connected to that server.
        uitest::ResetWorld();
        server.reset();
    }

    testsupport::TempDataDir dir;
    std::unique_ptr<matchserver::MatchServer> server;
    uitest::NavigationScene scene;
    DoubleScreen* bench = nullptr;
};

TEST_F(DoubleScreenFindMatchTest, TheTwoSearchesMeetAndEachMatchPlaysInItsPanelWithoutCoins) {
    // A reference, so that the check at the end reads the live balance and not a copy taken before
    // the match.
    int32_t& coins = QZPlayerSettings::instance().Model().coins;
    coins = 5000;
    bench->FindMatch();
    SceneObject* upper = bench->screen1.get();
    SceneObject* lower = bench->screen2.get();
    // Both searches run side by side, on the bench on top of the stack.
    EXPECT_EQ(scene.nav->TopLayer(), bench->gameObject());
    SceneObject* finder1 = upper->FindChild("findMatch1");
    SceneObject* finder2 = lower->FindChild("findMatch2");
    ASSERT_TRUE(finder1 && finder2);
    EXPECT_TRUE(finder1->activeInHierarchy());
    EXPECT_TRUE(finder2->activeInHierarchy());
    const FindMatchScreen::InitArgs& second = finder2->GetComponent<FindMatchScreen>()->initArgs();
    EXPECT_EQ(second.index, 1);
    // Compares addresses: the second search must use the bench's own test user object, not a copy
    // of it.
    EXPECT_EQ(second.user, &DoubleScreen::TestUser());
    // The two searches have to ask for the same room name, or the server would have no reason to
    // pair them.
    EXPECT_EQ(second.roomName, finder1->GetComponent<FindMatchScreen>()->initArgs().roomName);
    EXPECT_TRUE(second.roomName.ends_with("Test"));

    // The searches run over real connections, so this waits for both panels to hold a match, for
    // up to 30 s of wall-clock time.
    ASSERT_TRUE(StepUntil([&] { return Playing(upper) && Playing(lower); }));
    EXPECT_FALSE(finder1->activeSelf());
    EXPECT_FALSE(finder2->activeSelf());
    struct Expected {
        GameScreen* screen;
        const char* name;
        const char* local;
        const char* remote;
        float x;
    };
    for (const Expected& e : {Expected{Playing(upper), "gs0", "userA", "userB", 0},
                              Expected{Playing(lower), "gs1", "userB", "userA", 100}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.screen->gameObject()->name(), e.name);
        EXPECT_TRUE(e.screen->gameObject()->activeInHierarchy());
        const GameArguments& ga = *e.screen->ga;
        // The third character of the screen's name is its digit, so "gs0" must go with "ui0" and
        // "gs1" with "ui1".
        EXPECT_EQ(ga.ui->gameObject()->name(), std::string("ui") + e.name[2]);
        // The second court is shifted by 100 along x, so the two matches don't share the same
        // place in the world.
        EXPECT_EQ(ga.worldOffset.x, e.x);
        ASSERT_EQ(ga.players.size(), 2u);
        // Each match puts its own local player first, so the same two users appear in opposite
        // order on the two screens.
        EXPECT_EQ(ga.players[0]->data.playerId, e.local);
        EXPECT_EQ(ga.players[1]->data.playerId, e.remote);
        EXPECT_TRUE(dynamic_cast<OrvaneGames::Bocce::V2::BocceRemotePlayer*>(ga.players[1].get()));
        auto* type = dynamic_cast<OnlineBocceGameType*>(ga.gameType.get());
        ASSERT_TRUE(type);
        EXPECT_EQ(type->playerId, e.local);
        // Both screens carry the cached player id here, unlike the game type's id above, which is
        // the match user's.
        EXPECT_EQ(ga.playerId, "77");
        ASSERT_TRUE(ga.roomServer);
        // Nothing is booked at the start or paid at the end.
        EXPECT_FALSE(ga.onMatchStart);
        EXPECT_FALSE(ga.onMatchEnd);
    }
    // Both joined the same room.
    const std::string& room = Playing(upper)->ga->roomServer->connectArguments().roomName;
    // Without this check two empty names would pass as the same room.
    EXPECT_FALSE(room.empty());
    EXPECT_EQ(room, Playing(lower)->ga->roomServer->connectArguments().roomName);
    engine::Engine::Step(1.0f / 20);
    EXPECT_EQ(coins, 5000);
}

TEST_F(DoubleScreenFindMatchTest, ATableWithoutTheTestRoomStartsNoSearch) {
    auto rooms = std::make_unique<MultiplayerRooms>();
    // A list of kTestRoomIndex entries ends at index kTestRoomIndex - 1, so the bench's room lies
    // just past the end.
    rooms->rooms.resize(DoubleScreen::kTestRoomIndex);
    MultiplayerRooms::SetInstanceForTests(std::move(rooms));
    bench->FindMatch();
    EXPECT_EQ(bench->screen1->ChildCount(), 0u);
    EXPECT_EQ(bench->screen2->ChildCount(), 0u);
    EXPECT_FALSE(bench->gameObject()->activeSelf());
    // Empty panels alone would not rule out a search begun elsewhere; the server must not hold a
    // matchmaking connection either.
    EXPECT_EQ(server->OpenConnections(matchserver::Endpoint::Matchmaking), 0);
}

}  // namespace doublescreenfindmatchtest
