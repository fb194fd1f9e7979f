// The find-match screen against the local match server: the passes of the search and their 3 s pause, a
// failed join, the joined room's cards and pot, the back key once joined, focus, and the opponent's id and
// card.
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <thread>

#include "backend/QZServerRequestsBackend.h"
#include "backend/QZUser.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "foundation/ConfigBase.h"
#include "online/screens/FindMatchScreen.h"
#include "online/screens/FindMatchScreenPlayerDisplay.h"
#include "online/screens/OnlineScreenPrefabs.h"
#include "online/screens/PotDisplay.h"
#include "savedata/ProtoIO.h"
#include "server/MatchServer.h"
#include "tests/online/SilentListener.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/RecordingMatchServer.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"

// A namespace of this file's own: its helpers may share names with other files' helpers.
namespace findmatchscreentest {

using matchserver::Endpoint;
using onlinetest::SilentListener;
using namespace std::chrono_literals;

// Runs the find-match screen through its whole life against a local match server, or a listener
// that never answers. A test sets the server's result or its failure, shows the screen through the
// fixture's start helper and steps frames until the screen reaches the wanted state. What the
// screen sent is read back from the server's recorded frames; what it produced arrives in the
// completion callback as a joined room client. Frames are stepped in real time because the
// server's answers come over real connections. The last test checks the choice of the opponent's
// card without a screen or server.
template <class F>
bool StepUntil(F done, std::chrono::milliseconds limit = 10s, float frame = 1.0f / 60) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        testsupport::StepFrame(frame);
    }
    return true;
}

QZBoccePlayer::PlayerData Card(const std::string& name, int stars) {
    QZBoccePlayer::PlayerData card;
    card.Name = name;
    card.Stars = stars;
    card.Country = "Italy";
    return card;
}

// Members are destroyed in reverse order, so the data directory outlives everything else, and the
// user outlives neither the directory nor the server.
class FindMatchScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        server = testsupport::RecordingMatchServer();
        ASSERT_TRUE(server->Start());
        user = std::make_unique<QZUser>("testUser.byte");
        user->model.userId = "u1";
        user->model.accessToken = "access-u1";
        QZServerRequestsBackend::instance()->SetCachedPlayerId("77");

        // The base layer has to exist before the scene is built, because the build callback names
        // it as the start layer. It is what shows again when the search closes.
        base = scene.Layer("Rooms");
        scene.Build([&](NavigationManager& nav) { nav.startLayer = base->gameObject(); });
        screens = OnlineScreenPrefabs::Build(scene.root);
        screen = screens.findMatch;
        // A setting that differs from never sleeping, so a test can see that leaving the screen
        // puts it back.
        engine::Screen::SetSleepTimeout(30);
    }
    void TearDown() override {
        uitest::ResetWorld();
        server.reset();
    }

    // Both cards are sent even when fewer player ids are given: the local one at index 0, the
    // opponent's at index 1. A test can therefore shorten the player list alone.
    QZServ::MsgRequestMatchComplete Match(std::vector<std::string> players, int index = 0) {
        QZServ::MsgRequestMatchComplete result;
        result.RoomName = "room";
        result.RoomAuthToken = "room-token";
        result.PlayerIndex = index;
        result.Players = std::move(players);
        result.PlayerData = {ProtoIO::SerializeToByte64(&mine), ProtoIO::SerializeToByte64(&theirs)};
        return result;
    }

    void Start(std::string address, int prize = 12500) {
        FindMatchScreen::InitArgs args;
        args.address = std::move(address);
        args.roomName = "Rookie1ParkArena";
        args.room.prize = prize;
        args.gameType = "bocceBalls";
        args.profileData = mine;
        args.rank = 4;
        args.user = user.get();
        // The callback gets the room client and the screen it came from. The count shows that the
        // handover happens once, not just that it happened.
        args.onComplete = [this](RoomServer* server, FindMatchScreen* from) {
            handedOver = server;
            EXPECT_EQ(from, screen);
            ++completions;
        };
        screen->Show(std::move(args), scene.nav);
    }

    std::vector<QZServ::MsgRequestMatch> Requests() const {
        std::vector<QZServ::MsgRequestMatch> sent;
        // Keeps the match requests, type 3, in the order they arrived. A frame that can't be read
        // as a request is skipped, so the caller's count covers readable ones.
        for (const auto& frame : server->Received())
            if (frame.msgType == 3)
                if (auto request = frame.As<QZServ::MsgRequestMatch>()) sent.push_back(*request);
        return sent;
    }
    bool OnTop() const { return scene.nav->history.back().layerObject.get() == screen->gameObject(); }
    FindMatchScreenPlayerDisplay& CardShown(int i) const { return *screen->playerDisplays[size_t(i)].get(); }

    testsupport::TempDataDir dir;
    uitest::NavigationScene scene;
    uitest::CountingLayer* base = nullptr;
    OnlineScreenPrefabs::Screens screens;
    FindMatchScreen* screen = nullptr;
    std::unique_ptr<matchserver::MatchServer> server;
    std::unique_ptr<QZUser> user;
    QZBoccePlayer::PlayerData mine = Card("Lucia", 3);
    QZBoccePlayer::PlayerData theirs = Card("Bo", 6);
    RoomServer* handedOver = nullptr;
    int completions = 0;
};

TEST_F(FindMatchScreenTest, AnUnreachableServiceIsAskedAgainThreeSecondsAfterEachThreeAttempts) {
    SilentListener silent;
    Start(silent.Url());
    ASSERT_TRUE(StepUntil([&] { return screen->passes() == 1; }));
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SleepTimeout::NeverSleep);
    // One second of scaled time a frame: each attempt waits a little over 7 s, then 3 s pass.
    float seconds = 0;
    // Large one-second steps keep the test short, because the waits follow game time. The limit of
    // 60 ends the loop if a second pass never comes.
    while (screen->passes() < 2 && seconds < 60) {
        engine::Engine::Step(1.0f);
        seconds += 1;
    }
    EXPECT_EQ(screen->passes(), 2);
    // Three attempts of at least 7 s and the 3 s pause make 24 s. The upper bound allows 9 s per
    // attempt, 30 s in all, which leaves room for steps as coarse as a second.
    EXPECT_GE(seconds, 3 + 3 * 7);
    EXPECT_LE(seconds, 3 + 3 * 9);
    // The listener counts on its own thread: give it a moment to see the last attempt.
    for (int i = 0; i < 200 && silent.accepted.load() < 3; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_GE(silent.accepted.load(), 3);
    // A fourth connection is allowed because the second pass may already have begun its first
    // attempt.
    EXPECT_LE(silent.accepted.load(), 4);
    EXPECT_TRUE(screen->canGoBack);
    EXPECT_TRUE(CardShown(1).searchingContainer->activeSelf());
    // The back key leaves, and the sleep setting comes back.
    screen->ButtonCallback_OnBack();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
}

TEST_F(FindMatchScreenTest, AFailedJoinStartsANewPassWithTheSameRequest) {
    matchserver::MatchServer::Knobs knobs;
    // Matchmaking succeeds and the room then refuses the join, so the failure comes after the
    // request has been sent and answered.
    knobs.joinError = "no such room";
    server->SetKnobs(knobs);
    server->SetMatchResult(Match({"u1", "u2"}));
    Start(server->MatchmakingUrl());
    ASSERT_TRUE(StepUntil([&] { return Requests().size() >= 2; }, 20s));
    // A copy, so requests that arrive during the checks don't change what is being compared.
    const auto sent = Requests();
    // The request id must survive the failed pass; the non-empty check stops two blank ids from
    // passing as equal.
    EXPECT_EQ(sent[0].Guid, sent[1].Guid);
    EXPECT_FALSE(sent[0].Guid.empty());
    for (const auto& request : sent) {
        EXPECT_EQ(request.MsgType, 3);
        EXPECT_EQ(request.Players, 2);
        EXPECT_EQ(request.RoomName, "Rookie1ParkArena");
        EXPECT_EQ(request.Rank, 4);
        EXPECT_EQ(request.PlayerId, "u1");
        EXPECT_EQ(request.UserAccessToken, "access-u1");
        EXPECT_EQ(request.PlayerDataString, ProtoIO::SerializeToByte64(&mine));
    }
    EXPECT_EQ(completions, 0);
    // Between passes the screen may have no room client or one that is not joined. Both are fine,
    // and the null test comes first so that the state is not read through a null pointer.
    EXPECT_EQ(screen->roomServer() == nullptr ||
                  screen->roomServer()->connectionState() != RoomServer::ConnectionState::JoinedRoom,
              true);
}

TEST_F(FindMatchScreenTest, ARefusedTokenLogsInAgainAndTheNextPassSendsTheNewToken) {
    testsupport::LocalBackend backend;
    backend.WriteSecrets(dir);
    // The new login goes to the local backend, so its address and key must be in the config before
    // the search starts.
    testsupport::ChangeConfig([&](ConfigBase& c) {
        c.servicesApiConfig.baseURL = backend.BaseUrl();
        c.servicesApiConfig.publicKey = testsupport::LocalBackend::kPublicKey;
    });
    matchserver::MatchServer::Knobs knobs;
    // The server turns the token down, which must make the screen log in again before the next
    // pass instead of repeating the old token.
    knobs.refuseToken = true;
    server->SetKnobs(knobs);
    server->SetMatchResult(Match({"u1", "u2"}));
    Start(server->MatchmakingUrl());
    ASSERT_TRUE(StepUntil([&] { return Requests().size() >= 2; }, 20s));
    const auto sent = Requests();
    EXPECT_EQ(sent[0].UserAccessToken, "access-u1");
    EXPECT_FALSE(sent[1].UserAccessToken.empty());
    EXPECT_NE(sent[1].UserAccessToken, "access-u1");
    // The new token must also be stored on the user, not just placed in the request.
    EXPECT_EQ(sent[1].UserAccessToken, user->userAccessToken());
    EXPECT_EQ(sent[0].Guid, sent[1].Guid);
    EXPECT_EQ(completions, 0);
}

TEST_F(FindMatchScreenTest, AJoinedRoomShowsBothCardsAndThePotAndIgnoresTheBackKey) {
    server->SetMatchResult(Match({"u1", "u2"}));
    Start(server->MatchmakingUrl());
    // Going back is switched off on joining, which makes this flag the sign that the room has been
    // joined.
    ASSERT_TRUE(StepUntil([&] { return !screen->canGoBack; }));
    // This is the id cached by the backend, not "u1", the id the match was requested with.
    EXPECT_EQ(screen->lastKnowPlayerId(), "77");
    EXPECT_EQ(screen->remotePlayerId(), "u2");
    EXPECT_EQ(CardShown(0).nameLabel->text(), "Lucia");
    // The label shows one more than the stored stars: 3 gives "4" here, and 6 gives "7" on the
    // opponent's card.
    EXPECT_EQ(CardShown(0).starLevelLabel->text(), "4");
    EXPECT_EQ(CardShown(1).nameLabel->text(), "Bo");
    EXPECT_EQ(CardShown(1).starLevelLabel->text(), "7");
    EXPECT_FALSE(screen->backTransform->activeSelf());
    // Back, by key or button, does nothing while the cards and the pot animate.
    screen->ButtonCallback_OnBack();
    engine::Input::TapKey(engine::KeyCode::Escape);
    engine::Engine::Step(1.0f / 60);
    EXPECT_TRUE(OnTop());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    ASSERT_NE(handedOver, nullptr);
    EXPECT_EQ(handedOver->connectionState(), RoomServer::ConnectionState::JoinedRoom);
    // The screen must let go of the client once it has handed it over, or closing the screen would
    // also end the match's connection.
    EXPECT_EQ(screen->roomServer(), nullptr);
    EXPECT_EQ(screen->potDisplay->coinsCountLabel->text(), "12,500 (coins)");
    // Leaving the screen now leaves the handed-over room client alone.
    screen->canGoBack = true;
    screen->ButtonCallback_OnBack();
    EXPECT_EQ(handedOver->connectionState(), RoomServer::ConnectionState::JoinedRoom);
}

TEST_F(FindMatchScreenTest, AResultWithOnlyTheLocalPlayerHasNoRemoteId) {
    // The result still carries two cards, so the missing id must come from the player list and not
    // from the number of cards.
    server->SetMatchResult(Match({"u1"}));
    Start(server->MatchmakingUrl());
    ASSERT_TRUE(StepUntil([&] { return !screen->canGoBack; }));
    EXPECT_EQ(screen->remotePlayerId(), std::nullopt);
}

TEST_F(FindMatchScreenTest, LosingFocusStopsTheSearchAndRegainingItClosesTheScreen) {
    SilentListener silent;
    Start(silent.Url());
    // Waits until the search has really connected, so that losing focus interrupts work under way.
    ASSERT_TRUE(StepUntil([&] { return silent.accepted.load() == 1; }));
    engine::Application::NotifyFocus(false);
    engine::Engine::Step(1.0f / 60);
    EXPECT_FALSE(screen->findMatch()->isRunning());
    // Losing focus stops the search but leaves the screen open; closing waits until focus returns.
    EXPECT_TRUE(OnTop());
    engine::Application::NotifyFocus(true);
    engine::Engine::Step(1.0f / 60);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(base->gameObject()->activeSelf());
}

TEST(FindMatchScreenRemoteProfile, TheOpponentsCardFollowsTheLocalIndex) {
    QZServ::MsgRequestMatchComplete result;
    const QZBoccePlayer::PlayerData a = Card("A", 1), b = Card("B", 2);
    result.PlayerData = {ProtoIO::SerializeToByte64(&a), ProtoIO::SerializeToByte64(&b)};
    struct Case {
        int playerIndex;
        std::vector<std::string> players;
        std::string name;
    };
    // The expected names fit the next index, wrapped by the number of players: 1 + 1 = 2 wraps to
    // 0 and gives "A", and 3 + 1 = 4 also wraps to 0. With no players nothing wraps, so index 0
    // gives "B", while index 1 points at 2, past both cards, and gives an empty profile.
    for (const Case& c : {Case{1, {"x", "y"}, "A"}, Case{0, {"x", "y"}, "B"}, Case{3, {"x", "y"}, "A"},
                          Case{0, {}, "B"}, Case{1, {}, ""}}) {
        result.PlayerIndex = c.playerIndex;
        result.Players = c.players;
        EXPECT_EQ(FindMatchScreen::RemoteProfile(&result).Name, c.name) << c.playerIndex;
    }
    // Local index 1 makes the unreadable first entry the opponent's card. It must give an empty
    // profile instead of an error, as must a null result.
    result.PlayerData = {"not base64!", "AAAA"};
    result.PlayerIndex = 1;
    result.Players = {"x", "y"};
    EXPECT_EQ(FindMatchScreen::RemoteProfile(&result).Name, "");
    EXPECT_EQ(FindMatchScreen::RemoteProfile(nullptr).Name, "");
}

}  // namespace findmatchscreentest
