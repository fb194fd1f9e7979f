// The online game type against the local match server's scripted mode: the test pushes match states and
// reads what the client sent.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "foundation/ConfigBase.h"
#include "match/BocceSymulationAction.h"
#include "match/ConnectingContainer.h"
#include "match/GameContainer.h"
#include "online/screens/BocceRemotePlayer.h"
#include "savedata/records/ProtoCodec.h"
#include "server/MatchServer.h"
#include "tests/online/OnlineCourt.h"
#include "tests/support/RecordingMatchServer.h"
#include "tests/support/TestSupport.h"
#include "ui/InputControl.h"
#include "ui/UIDialog.h"

namespace {

using namespace std::chrono_literals;
using Joined = RoomServer::ConnectionState;
using onlinetest::Step;
using onlinetest::StepUntil;
namespace V2 = OrvaneGames::Bocce::V2;

// Base for the other state builders: three points to win and no turn, world or simulation. Ids
// passed in started are listed as players who have already announced themselves; with the default
// empty list the client under test still has to do so.
QZBocce::BocceState Waiting(int index, std::vector<std::string> started = {}) {
    QZBocce::BocceState state;
    state.Index = index;
    state.State = QZBocce::CommandState::WaitingToStart;
    state.PointsToWin = 3;
    for (auto& id : started)
        state.StartedPlayers.push_back(QZBocce::PlayerState{.PlayerId = id, .IsStarted = true});
    return state;
}

// Builds on Waiting with both players listed as started, so a client called me has no reason to
// announce itself here. The world is present but holds no balls, and the turn lasts 60000 ms, one
// minute. A caller changes State afterwards to turn the result into another kind of state.
QZBocce::BocceState Turn(int index, const std::string& player, const std::string& turnId,
                         QZBocce::TurnStartReason reason = QZBocce::TurnStartReason::StartGame) {
    QZBocce::BocceState state = Waiting(index, {"me", "them"});
    state.State = QZBocce::CommandState::PlayerTurn;
    state.World = QZBocce::WorldState{};
    state.Turn = QZBocce::TurnParams{.Player = player,
                                     .TurnId = turnId,
                                     .TurnDurationMillisec = 60000,
                                     .StartReason = reason,
                                     .MaxTurns = 4};
    return state;
}

// Keeps the turn of the same id beside the simulation, so the client can match the response to the
// turn it belongs to. The world comes from Turn and is set but empty; a test that wants balls on
// the court adds them to the result.
QZBocce::BocceState Symulation(int index, const std::string& player, const std::string& turnId,
                               const std::string& symId, const QZBocce::PlayerTurnResponse& response) {
    QZBocce::BocceState state = Turn(index, player, turnId);
    state.State = QZBocce::CommandState::SymulationStart;
    state.Symulation = QZBocce::SymulationState{.SymId = symId, .turnResponse = response};
    return state;
}

// A plausible throw for a remote player: it leaves from the place where OnlineCourt::Build puts
// the arrow, (0, 0.5, 8), and travels towards negative z, the side the local throws are aimed at
// too. Tests that need a bad throw overwrite single fields of it.
QZBocce::PlayerTurnResponse Throw(const std::string& turnId) {
    QZBocce::PlayerTurnResponse response;
    response.MessageType = QZBocce::MsgType::MtPlayerTurnResponse;
    response.TurnId = turnId;
    response.BallPosition = QZBocce::Vector3{0, 0.5f, 8};
    response.Velocity = QZBocce::Vector3{0, 0, -4};
    response.Torque = QZBocce::Vector3{};
    response.Angle = 180;
    response.Intensity = 0.3f;
    return response;
}

// Holds one client, me, on one court against a server that records each frame it gets. A test
// pushes a state, steps frames until its effect shows, then reads the recorded messages through
// Sent. The opponent, them, exists only as an id inside the pushed states.
class OnlineBocceGameTypeTest : public ::testing::Test {
protected:
    // The reset comes before anything is built, so the dialog and the court go into a fresh scene.
    // A fatal failure here, such as a server that does not start, makes gtest skip the test body,
    // while TearDown still runs.
    void SetUp() override {
        engine::Engine::Reset();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        engine::Screen::SetResolution(720, 1280);
        server = testsupport::RecordingMatchServer();
        ASSERT_TRUE(server->Start());
        BuildDialog();
        court.Build("A", {});
    }
    // The match is let go first, while the scene objects and the server it works with still exist;
    // the engine and then the server follow. Some tests move the engine clock by hand, so the
    // system clock is put back for the tests that run after.
    void TearDown() override {
        court.ga.reset();
        engine::Engine::Reset();
        server.reset();
        engine::Clock::UseSystemClock();
    }

    // The match starts once the room is joined, so the game type begins with a working connection.
    // A state pushed before this call is already the room's state when the client arrives; the
    // tests use that to choose what it sees first.
    void JoinAndStart() {
        court.Join(server->RoomUrl(), "room", "me", "token");
        ASSERT_TRUE(StepUntil([&] { return court.room->connectionState() == Joined::JoinedRoom; }));
        court.StartMatch("me", "them");
    }
    void Push(const QZBocce::BocceState& state) { server->PushState(proto::Encode(state).value()); }

    // The game messages the client sent, of one kind, as their bytes.
    std::vector<std::string> Sent(QZBocce::MsgType kind) const {
        // Goes through the server's whole record on each call, so the result covers the test from
        // its start, across reconnects. Tests therefore compare with an earlier count or expect a
        // total, and a wait on it may run this many times.
        std::vector<std::string> found;
        for (const auto& frame : server->Received()) {
            // Game messages travel inside frames of type 13; the relayed aim uses type 7 and is
            // read separately in the aim test.
            if (frame.msgType != 13) continue;
            auto message = frame.As<QZServ::MsgMatchMessage>();
            if (!message || !message->Data) continue;
            // Decoding just the common base is enough to learn the kind; the caller decodes the
            // same bytes again as the full type. Data that does not decode is passed over, not
            // counted.
            auto head = proto::Decode<QZBocce::MessageBase>(*message->Data);
            if (head && head->MessageType == kind) found.push_back(*message->Data);
        }
        return found;
    }
    // Counts the frames of type 1, one for each join the server has seen. Like Sent it adds up
    // over the test, so a reconnect shows as one more than before.
    size_t Joins() const {
        size_t n = 0;
        for (const auto& frame : server->Received()) n += frame.msgType == 1 ? 1 : 0;
        return n;
    }
    // The court's arguments hold the container weakly, so the result is null once the container is
    // gone and callers have to check it. A match must have been started, since ga is used
    // unchecked.
    std::shared_ptr<V2::GameContainer> container() const { return court.ga->gameContainer.lock(); }
    // Looks at the head of the action queue alone: a simulation waiting behind another action
    // still reads as false, and so does a match without a container.
    bool IsSimulating() const {
        auto c = container();
        return c && dynamic_cast<V2::BocceSymulationAction*>(c->actionManager.Head()) != nullptr;
    }
    // The local player's first throw: the target ball.
    void ThrowLocally() {
        // The turn has to reach the client before the press, because a press outside the player's
        // turn would throw nothing. The state has index 1 and turn t1, so later states of the same
        // test continue from index 2.
        Push(Turn(1, "me", "t1"));
        ASSERT_TRUE(StepUntil([&] { return court.IsAiming(); }));
        court.Throw({0, 0.5f, -2});
        // The end of the simulation answers the same state again with the same response. Only the frames
        // that the write pump needs go by while the server is waited for, so that the simulation goes on.
        ASSERT_TRUE(StepUntil([&] {
            // Each check may wait 100 ms for the server before the next frame is stepped. Within
            // StepUntil's ten seconds that allows about 100 frames, under two seconds of game
            // time, where free stepping would run through far more.
            return testsupport::WithinWallClock(
                100ms, [&] { return !Sent(QZBocce::MsgType::MtPlayerTurnResponse).empty(); });
        }));
    }

    // Installs the dialog as the shared instance, so whatever the game type shows can be read from
    // its labels and answered by calling OnOk or OnCancel. It starts inactive, which lets a test
    // tell that nothing has been shown yet.
    void BuildDialog() {
        auto* object = engine::SceneObject::Create("Dialog");
        object->SetActive(false);
        dialog = object->AddComponent<UIDialog>();
        dialog->dialogObject = object;
        dialog->headerLabel = engine::SceneObject::Create("Header", object)->AddComponent<engine::Label>();
        dialog->textLabel = engine::SceneObject::Create("Text", object)->AddComponent<engine::Label>();
        UIDialog::instance = dialog;
    }

    // Declared first, so the directory exists before SetUp applies the configuration and is
    // removed after the other members are destroyed.
    testsupport::TempDataDir dataDir;
    engine::Log::Capture log;
    std::unique_ptr<matchserver::MatchServer> server;
    onlinetest::OnlineCourt court;
    UIDialog* dialog = nullptr;
};

TEST_F(OnlineBocceGameTypeTest, ThePlayerAnnouncesItselfOnEveryNewIndexUntilListedAndALowerIndexIsIgnored) {
    // Pushed before the join, so this is the first state the client gets. Its index of 5 leaves
    // room for a lower one later.
    Push(Waiting(5));
    JoinAndStart();
    ASSERT_TRUE(StepUntil([&] { return Sent(QZBocce::MsgType::MtPlayerStarted).size() == 1; }));
    auto started = proto::Decode<QZBocce::PlayerStarted>(Sent(QZBocce::MsgType::MtPlayerStarted)[0]);
    ASSERT_TRUE(started && started->Profile);
    // OnlineCourt::StartMatch builds this id as backend- plus the user id, so the announcement
    // carries the backend's id and not the room's.
    EXPECT_EQ(started->Profile->ExternPid, "backend-me");

    // Neither a lower index nor index 5 again counts as new. The twenty frames give an unwanted
    // second announcement time to show up before the count is read.
    server->PushStateWithLowerIndex();
    Push(Waiting(5));
    Step(20);
    EXPECT_EQ(Sent(QZBocce::MsgType::MtPlayerStarted).size(), 1u);

    // Index 6 is new and lists just the opponent, so the player announces itself again. Index 7
    // lists both, and the count stays at two.
    Push(Waiting(6, {"them"}));
    ASSERT_TRUE(StepUntil([&] { return Sent(QZBocce::MsgType::MtPlayerStarted).size() == 2; }));
    Push(Waiting(7, {"them", "me"}));
    Step(20);
    EXPECT_EQ(Sent(QZBocce::MsgType::MtPlayerStarted).size(), 2u);
}

TEST_F(OnlineBocceGameTypeTest, TheOwnThrowIsSimulatedAtOnceAndASimulationStateWaitsForItsEnd) {
    JoinAndStart();
    ThrowLocally();
    EXPECT_EQ(court.Banner(0), OnlineBocceGameType::kThrowPalina);
    // Simulated without waiting for the server.
    EXPECT_TRUE(IsSimulating());
    auto response =
        proto::Decode<QZBocce::PlayerTurnResponse>(Sent(QZBocce::MsgType::MtPlayerTurnResponse)[0]);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->TurnId, "t1");

    // The server's simulation state repeats the turn and response the client is already
    // simulating. It must neither restart the throw nor be answered early: after five frames the
    // first simulation still runs and no answer has gone out.
    Push(Symulation(2, "me", "t1", "s1", *response));
    Step(5);
    ASSERT_TRUE(IsSimulating());
    EXPECT_TRUE(Sent(QZBocce::MsgType::MtSymulationResponse).empty());
    ASSERT_TRUE(StepUntil([&] { return !Sent(QZBocce::MsgType::MtSymulationResponse).empty(); }));
    // Leaves time for a second answer, so the count of one below also rules out a duplicate for
    // the same simulation id.
    Step(20);
    auto answers = Sent(QZBocce::MsgType::MtSymulationResponse);
    ASSERT_EQ(answers.size(), 1u);
    auto answer = proto::Decode<QZBocce::SymulationResponse>(answers[0]);
    ASSERT_TRUE(answer && answer->World);
    EXPECT_EQ(answer->SymId, "s1");
    // The pushed world was empty, so the single ball is the target ball just thrown: the answer
    // describes the court after the throw, not the world that came with the state.
    EXPECT_EQ(answer->World->Balls.size(), 1u);
}

TEST_F(OnlineBocceGameTypeTest, AHeldAimIsRelayedAboutEveryHalfSecondAndBatchesShareTheirBoundarySample) {
    JoinAndStart();
    Push(Turn(1, "me", "t1"));
    ASSERT_TRUE(StepUntil([&] { return court.IsAiming(); }));
    // A finger held still on the court for well over a second.
    const engine::Vector3 at = court.camera->WorldToScreenPoint({0, 0.5f, -2});
    // The press goes on the screen position of a point on the court. OnlineCourt::Throw does the
    // same, but it also lifts the finger, and here the finger has to stay down.
    engine::Input::SetMousePosition({at.x, at.y});
    court.input->mouseButton = true;
    // Eighty frames at 1/60 s are about 1.3 s of aiming, enough for two batches of about half a
    // second.
    Step(80);
    // Relayed aim goes out as client messages in frames of type 7, so Sent, which reads type 13,
    // would not find it.
    auto batches = [&] {
        std::vector<QZBocce::PlayerControlSet> sets;
        for (const auto& frame : server->Received()) {
            if (frame.msgType != 7) continue;
            auto message = frame.As<QZServ::MsgClientMessage>();
            if (!message || !message->Data) continue;
            if (auto set = proto::Decode<QZBocce::PlayerControlSet>(*message->Data)) sets.push_back(*set);
        }
        return sets;
    };
    ASSERT_TRUE(StepUntil([&] { return batches().size() >= 2; }));
    // One snapshot for all checks below, since the server may record another batch while they run.
    const auto sets = batches();
    for (size_t i = 0; i < sets.size(); ++i) {
        ASSERT_GE(sets[i].Set.size(), 2u) << i;
        EXPECT_EQ(sets[i].MessageType, QZBocce::MsgType::MtPlayerControlSet);
        // A batch closes once it spans more than kControlBatchSeconds, and the 0.6 s limit below
        // shows it does not wait much longer. Both bounds use turn time, the samples' own clock,
        // so a slow machine does not upset them.
        EXPECT_GT(sets[i].Set.back().TurnTime - sets[i].Set.front().TurnTime,
                  OnlineBocceGameType::kControlBatchSeconds);
        EXPECT_LT(sets[i].Set.back().TurnTime - sets[i].Set.front().TurnTime, 0.6f);
        for (const auto& sample : sets[i].Set) EXPECT_EQ(sample.TurnId, "t1");
        if (i > 0) {
            // The last sample of one batch opens the next, so a replay continues from where the
            // previous batch stopped, without a jump between the two.
            EXPECT_EQ(sets[i].Set.front(), sets[i - 1].Set.back()) << i;
        }
    }
    // Held still: the batch holds its first sample, the press and the forced one, no more.
    EXPECT_LE(sets[1].Set.size(), 3u);
    court.input->mouseButton = false;
}

TEST_F(OnlineBocceGameTypeTest, SilenceAfterTheThrowReconnectsAndResendsTheSameResponseWithoutASecondThrow) {
    matchserver::MatchServer::Knobs quiet;
    // Without pings nothing arrives from the server while it has nothing to say, which is the
    // silence this test needs.
    quiet.pings = false;
    server->SetKnobs(quiet);
    // Puts the engine clock under the test's control, starting from the present, so that the later
    // Advance can make eight seconds pass at once.
    engine::Clock::SetUtcNow(engine::Clock::UtcNow());
    JoinAndStart();
    ThrowLocally();
    ASSERT_TRUE(StepUntil([&] { return !IsSimulating(); }));
    // The end of the simulation sent the response again; the server has it before the silence starts.
    ASSERT_TRUE(StepUntil([&] { return Sent(QZBocce::MsgType::MtPlayerTurnResponse).size() == 2; }));
    Step(5);
    // Both counts are taken before the silence, so that the checks after it see just what the
    // reconnect added.
    const size_t joins = Joins();
    const size_t sent = Sent(QZBocce::MsgType::MtPlayerTurnResponse).size();
    engine::Clock::Advance(8s);
    ASSERT_TRUE(StepUntil([&] { return court.room->connectionState() != Joined::JoinedRoom; }));
    EXPECT_TRUE(court.screen->connecting->reconnecting->activeSelf());
    // The last state pushed still gives turn t1 to this client. After the rejoin it answers with
    // the response it already has, the third copy in total: one at the throw, one at the end of
    // the simulation and this one.
    ASSERT_TRUE(StepUntil([&] { return Sent(QZBocce::MsgType::MtPlayerTurnResponse).size() == sent + 1; }));
    EXPECT_EQ(Joins(), joins + 1);
    EXPECT_FALSE(court.screen->connecting->reconnecting->activeSelf());
    // Half a second of frames in which the repeated turn could wrongly hand the player a second
    // throw or replay the first.
    Step(30);
    EXPECT_FALSE(court.IsAiming());
    EXPECT_FALSE(IsSimulating());
    const auto responses = Sent(QZBocce::MsgType::MtPlayerTurnResponse);
    EXPECT_EQ(responses.size(), sent + 1);
    // Compares whole encoded messages, so a difference in any encoded field of a resent response
    // would show.
    for (const std::string& response : responses) EXPECT_EQ(response, responses[0]);
}

TEST_F(OnlineBocceGameTypeTest, LosingFocusStopsTheConnectionAndRegainingItReconnects) {
    JoinAndStart();
    Step(2);
    // Alone in the room.
    EXPECT_TRUE(court.screen->connecting->waitingForOpponent->activeSelf());
    const size_t joins = Joins();
    engine::Application::NotifyFocus(false);
    // Checked without stepping a frame: the connection is stopped within the focus call itself.
    EXPECT_EQ(court.room->connectionState(), Joined::Disconnected);
    // One and a half seconds of frames without focus. Neither the state nor the join count may
    // change, so no reconnect is tried in the background.
    Step(90);
    EXPECT_EQ(court.room->connectionState(), Joined::Disconnected);
    EXPECT_EQ(Joins(), joins);
    engine::Application::NotifyFocus(true);
    ASSERT_TRUE(StepUntil([&] { return court.room->connectionState() == Joined::JoinedRoom; }));
    ASSERT_TRUE(StepUntil([&] { return Joins() == joins + 1; }));
}

TEST_F(OnlineBocceGameTypeTest, AnExitWhileNotJoinedClosesAtOnceAndEndsLost) {
    JoinAndStart();
    // Takes the client out of the room while the match goes on, so the exit below has no
    // connection to be sent over.
    court.room->StopConnection();
    court.type().OnButtonCallback_PlayerWantsToExit();
    EXPECT_EQ(dialog->headerLabel->text(), OnlineBocceGameType::kExitHeader);
    // Cancel is the answer that carries out the exit here; the end is booked and the connection
    // dropped in this call, before another frame runs.
    dialog->OnCancel();
    EXPECT_EQ(court.room->connection(), nullptr);
    EXPECT_EQ(court.ends, std::vector<MatchEndArguments::EndType>{MatchEndArguments::EndType::Lost});
    Step(10);
    // With no connection there was nothing to send the exit on, and the ten frames show that it
    // was not kept for a later one.
    EXPECT_TRUE(Sent(QZBocce::MsgType::MtPlayerExitedGame).empty());
    EXPECT_EQ(court.room->connectionState(), Joined::Disconnected);
}

TEST_F(OnlineBocceGameTypeTest, AnExitDuringTheOpponentsTurnSendsItAndClosesASecondLater) {
    JoinAndStart();
    Push(Turn(1, "them", "t1"));
    // Waits until the remote player has a state of its own, the sign that the opponent's turn has
    // reached the client.
    ASSERT_TRUE(StepUntil([&] {
        auto* remote = dynamic_cast<V2::BocceRemotePlayer*>(court.ga->players[1].get());
        return remote && remote->currentState != nullptr;
    }));
    EXPECT_EQ(court.Banner(1), OnlineBocceGameType::kOpponentThrowPalina);
    court.type().OnButtonCallback_PlayerWantsToExit();
    dialog->OnCancel();
    EXPECT_EQ(court.ends, std::vector<MatchEndArguments::EndType>{MatchEndArguments::EndType::Lost});
    // The connection stays about a second of frames after the exit, however long the server takes to read
    // it, and the exit was sent on it meanwhile.
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.25f);
    EXPECT_NE(court.room->connection(), nullptr);
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.25f);
    EXPECT_EQ(court.room->connection(), nullptr);
    // No frames are needed any more. The server reads on its own time and may record the exit
    // after the client has closed.
    EXPECT_TRUE(testsupport::WithinWallClock(
        5s, [&] { return Sent(QZBocce::MsgType::MtPlayerExitedGame).size() == 1; }));
}

TEST_F(OnlineBocceGameTypeTest, ACompleteWithoutWinnerAndACancelEndTheMatchAsCancelled) {
    JoinAndStart();
    // A complete state normally follows a turn, so this one is made from Turn. No winner is set,
    // and the end is booked as cancelled, not as won or lost.
    QZBocce::BocceState complete = Turn(1, "me", "t1");
    complete.State = QZBocce::CommandState::MatchComplete;
    complete.WinReason = QZBocce::WinReasonEnum::OtherPlayerDisconnect;
    Push(complete);
    ASSERT_TRUE(StepUntil([&] { return !court.ends.empty(); }));
    EXPECT_EQ(court.ends.back(), MatchEndArguments::EndType::Cancel);
    EXPECT_EQ(court.room->connectionState(), Joined::Disconnected);

    // A new match on the same court.
    server->PushState(proto::Encode(Waiting(1)).value());
    JoinAndStart();
    QZBocce::BocceState cancel = Waiting(2);
    cancel.State = QZBocce::CommandState::CancelMatchError;
    Push(cancel);
    ASSERT_TRUE(StepUntil([&] { return dialog->headerLabel->text() == OnlineBocceGameType::kCancelHeader; }));
    EXPECT_EQ(dialog->textLabel->text(), OnlineBocceGameType::kCancelText);
    // Booked as the cancel came, before the player is told: a game closed at the dialog has its fee back.
    ASSERT_EQ(court.ends.size(), 2u);
    EXPECT_EQ(court.ends.back(), MatchEndArguments::EndType::Cancel);
    dialog->OnOk();
    // Closing the dialog adds no third end. The list covers both matches, since the court keeps it
    // when a new match starts.
    EXPECT_EQ(court.ends.size(), 2u);
}

// The match is cancelled before it starts (the room's state at the join): the cancel is booked once the
// start is, so the fee the start takes comes back.
TEST_F(OnlineBocceGameTypeTest, ACancelInTheFirstStateIsBookedAfterTheStart) {
    QZBocce::BocceState cancel = Waiting(1);
    cancel.State = QZBocce::CommandState::CancelMatchError;
    Push(cancel);
    JoinAndStart();
    // A value of 1 means the start had been heard when the first end was booked; 0 would mean the
    // end came first.
    EXPECT_EQ(court.startsAtFirstEnd, 1);
    // No frame is stepped after StartMatch, so the cancel was booked while the screen was starting
    // the match.
    EXPECT_EQ(court.ends, std::vector<MatchEndArguments::EndType>{MatchEndArguments::EndType::Cancel});
    ASSERT_TRUE(StepUntil([&] { return dialog->headerLabel->text() == OnlineBocceGameType::kCancelHeader; }));
    dialog->OnOk();
    EXPECT_EQ(court.ends.size(), 1u);
}

// The match server is gone for good: the room cannot be joined again, and once that has lasted the
// setting's time (on the wall clock) the match ends as cancelled, booked at once, and the player is told.
TEST_F(OnlineBocceGameTypeTest, AMatchWhoseServerIsGoneEndsAsCancelledAfterTheSettingsTime) {
    // Set before the match starts, so the match runs with the twenty seconds from its beginning.
    testsupport::ChangeConfig([](ConfigBase& c) { c.matchServerGoneSeconds = 20; });
    engine::Clock::SetUtcNow(engine::Clock::UtcNow());
    JoinAndStart();
    server->Stop();
    ASSERT_TRUE(StepUntil([&] { return court.screen->connecting->reconnecting->activeSelf(); }));
    engine::Clock::Advance(19s);
    // These 200 frames are about 3.3 s of game time. Added to the 19 s they would pass the limit
    // of 20, so the empty list also shows that stepped frames do not count towards it.
    Step(200);
    EXPECT_TRUE(court.ends.empty());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    // Brings the clock to 21 s, just over the limit.
    engine::Clock::Advance(2s);
    ASSERT_TRUE(StepUntil([&] { return dialog->headerLabel->text() == OnlineBocceGameType::kCancelHeader; }));
    EXPECT_EQ(dialog->textLabel->text(), OnlineBocceGameType::kServerGoneText);
    EXPECT_EQ(court.ends, std::vector<MatchEndArguments::EndType>{MatchEndArguments::EndType::Cancel});
    Step(200);
    // No attempt follows the end.
    EXPECT_EQ(court.room->connection(), nullptr);
    dialog->OnOk();
    EXPECT_EQ(court.ends.size(), 1u);
}

TEST_F(OnlineBocceGameTypeTest, AThrowOrWorldThatCannotBeOnTheCourtIsNotSimulated) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first two cases spoil the thrown ball itself; the third keeps a good throw and puts an
    // impossible ball into the world through the optional field.
    struct Case {
        const char* name;
        QZBocce::Vector3 position;
        QZBocce::Vector3 velocity;
        std::optional<QZBocce::Vector3> ball;
    };
    JoinAndStart();
    int index = 1;
    for (const Case& c :
         {Case{"a velocity that is not a number", {0, 0.5f, 8}, {0, nan, -4}, std::nullopt},
          Case{"a throw from far off the court", {500, 0.5f, 8}, {0, 0, -4}, std::nullopt},
          Case{"a world ball off the court", {0, 0.5f, 8}, {0, 0, -4}, QZBocce::Vector3{0, 0.5f, 1e9f}}}) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case's messages, so the line waited for below comes from this turn.
        log.Clear();
        const std::string turnId = "t" + std::to_string(index);
        QZBocce::PlayerTurnResponse response = Throw(turnId);
        response.BallPosition = c.position;
        response.Velocity = c.velocity;
        // The turn id was built from index before this increment, so state 1 carries t1, state 2
        // carries t2 and so on. The growing index matters, because a state that is not newer would
        // be ignored without being examined.
        QZBocce::BocceState state = Symulation(index++, "them", turnId, "s" + turnId, response);
        if (c.ball) state.World->Balls.push_back(QZBocce::Ball{.Position = *c.ball, .Player = "them"});
        Push(state);
        // The log line proves that the state arrived and was refused. Without it, the checks below
        // would also pass for a state still on its way.
        ASSERT_TRUE(StepUntil([&] { return log.ContainsSubstring("Not simulating turn " + turnId); }));
        Step(10);
        EXPECT_FALSE(IsSimulating());
        EXPECT_FALSE(court.type().currentSym.isSymulating);
    }
    // A refused simulation is not answered either, in any of the three cases.
    EXPECT_TRUE(Sent(QZBocce::MsgType::MtSymulationResponse).empty());
}

TEST_F(OnlineBocceGameTypeTest, ALargeOrLongRelayedAimIsCutAndCannotHoldTheThrowBack) {
    JoinAndStart();
    Push(Turn(1, "them", "t1"));
    ASSERT_TRUE(StepUntil([&] {
        auto* remote = dynamic_cast<V2::BocceRemotePlayer*>(court.ga->players[1].get());
        return remote && remote->currentState != nullptr;
    }));
    // A thousand samples spread over an hour of turn time.
    QZBocce::PlayerControlSet set;
    set.MessageType = QZBocce::MsgType::MtPlayerControlSet;
    for (int i = 0; i < 1000; ++i)
        set.Set.push_back(QZBocce::PlayerControl{.MessageType = QZBocce::MsgType::MtPlayerControl,
                                                 .TurnId = "t1",
                                                 .Angle = static_cast<float>(i),
                                                 .PowerPercent = 0.5f,
                                                 .TurnTime = 3.6f * static_cast<float>(i),
                                                 .IsFingerDown = true});
    QZServ::MsgClientMessage relayed;
    relayed.MsgType = 7;
    relayed.Data = proto::Encode(set).value();
    // Handed straight to the game type, so the large set does not depend on the server relaying
    // it.
    court.type().OnClientMessage(relayed);
    ASSERT_TRUE(court.type().lastControlSet);
    // The cut happens as the message arrives, before any replay, so no more than the limit is
    // kept.
    EXPECT_EQ(court.type().lastControlSet->Set.size(), OnlineBocceGameType::kMaxRelayedSamples);
    Step(10);

    Push(Symulation(2, "them", "t1", "s1", Throw("t1")));
    // Counts checks, and the first one comes before any frame, so it is one more than the frames
    // stepped. At 1/60 s that makes no difference to the bounds below.
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        ++frames;
        return IsSimulating();
    }));
    // The state comes over a real socket: a loaded machine can add a few frames before it arrives, never
    // the hour of turn time the samples span.
    EXPECT_LE(static_cast<float>(frames) * onlinetest::kFrame,
              OnlineBocceGameType::kMaxReplayBeforeThrowSeconds + 1.0f);
    // The lower bound shows that the relayed aim is really replayed before the throw, not dropped.
    // The ten frames stepped earlier, about 0.17 s, fit within the 0.2 s of leeway.
    EXPECT_GE(static_cast<float>(frames) * onlinetest::kFrame,
              OnlineBocceGameType::kMaxReplayBeforeThrowSeconds - 0.2f);
}

TEST_F(OnlineBocceGameTypeTest, AGameTypeThatIsGoneNoLongerHearsTheRoom) {
    JoinAndStart();
    // A weak pointer watches the game type without keeping it alive. The screen's arguments, its
    // container and the court's arguments are then released in turn, and the expiry shows that
    // nothing else, the room client included, owns it.
    std::weak_ptr<IGameType> type = court.ga->gameType;
    court.screen->ga.reset();
    court.screen->gameContainer.reset();
    court.ga.reset();
    ASSERT_TRUE(type.expired());
    // The room client lives on; what it relays next reaches nobody.
    QZServ::MsgClientMessage relayed;
    relayed.MsgType = 7;
    relayed.Data =
        proto::Encode(QZBocce::PlayerControlSet{.MessageType = QZBocce::MsgType::MtPlayerControlSet}).value();
    // Were the game type's handler still registered, this call would reach an object that no
    // longer exists. The handler list is checked to be empty right after.
    court.room->onClientMessage().Invoke(relayed);
    EXPECT_TRUE(court.room->onClientMessage().Empty());
}

}  // namespace
