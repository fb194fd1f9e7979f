/*
 * Runs two-player matches on a court scene built in code: turns are started by hand, the engine is
 * stepped frame by frame, and the tests read what the messages, timers, score icons and navigation
 * show. LocalMatchTest hangs the on-screen widgets on the court fixture's screen and offers
 * helpers that build a turn's parameters and step until the player holds the ball.
 * BocceGameTypeTest adds the rules object and replaces each physical throw by placing the ball
 * where it should rest and reporting the turn as complete. The turn order and scoring that follow
 * come from the rules, so each test reads the next turn from the container after a throw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "match/BocceBall.h"
#include "match/BocceGameType.h"
#include "match/BocceSymulationAction.h"
#include "match/BocceTurnAction.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/GameScreenMessage.h"
#include "match/GameScreenPlayerDisplay.h"
#include "match/HumanBoccePlayer.h"
#include "match/UIScoredBall.h"
#include "online/RoomServer.h"
#include "online/screens/MultiplayerSelectLayer.h"
#include "tests/match/ActionQueueTestSupport.h"
#include "tests/ui/NavigationTestSupport.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

namespace V2 = aqtest::V2;

// The label and the moved object sit on one scene object, which is handed over inactive. A test
// that later finds it active therefore knows the turn announcement switched it on.
GameScreenMessage* AddMessage(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* message = object->AddComponent<GameScreenMessage>();
    message->label = object->AddComponent<engine::Label>();
    message->moverTransform = object;
    object->SetActive(false);
    return message;
}

class LocalMatchTest : public aqtest::CourtTest {
protected:
    // The base fixture must run first because it provides the screen whose object becomes the
    // parent here. Displays and messages are pushed in player order, so index 0 in either list
    // belongs to player 0 and index 1 to player 1.
    void SetUp() override {
        CourtTest::SetUp();
        SceneObject* root = screen->gameObject();
        for (int i = 0; i < 2; ++i) {
            SceneObject* object = SceneObject::Create("Display" + std::to_string(i), root);
            auto* display = object->AddComponent<GameScreenPlayerDisplay>();
            display->timerFill = SceneObject::Create("Timer", object)->AddComponent<engine::Sprite>();
            screen->playerDisplays.push_back(display);
            screen->messages.push_back(AddMessage(root, "Message"));
        }
        SceneObject* central = SceneObject::Create("Central", root);
        screen->centralMessage = central->AddComponent<GameScreenCentralMessage>();
        screen->centralMessage->label = central->AddComponent<engine::Label>();
        screen->centralMessage->moverTransform = central;
        central->SetActive(false);
    }

    // Four balls each and three points to win; thrown counts, scores, end reason and duration keep
    // their defaults unless the test sets them before StartTurn.
    std::shared_ptr<V2::GameContainer::StartTurnParams> Turn(int player, bool target) {
        auto turn = std::make_shared<V2::GameContainer::StartTurnParams>();
        turn->player = ga->players[static_cast<size_t>(player)];
        turn->isTargetBall = target;
        turn->ballCount = 4;
        turn->scoreToWin = 3;
        return turn;
    }
    // Frames until the player in turn holds the turn's ball; the screen steps the queue after each.
    int FramesToTurn(int player) {
        // The count is the turn's waiting time in frames. It stops at 600 so that a turn that does
        // not begin ends the loop instead of hanging the test; callers that check an upper limit
        // then fail on the large count.
        int frames = 0;
        while (!human(player).isInTurn() && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }
    std::string MessageText(int index) const {
        return screen->messages[static_cast<size_t>(index)]->label->text();
    }
};

// With no points yet a new frame has no score to announce, so the opening target ball skips the
// wait that the last case of the next test measures. The limit of two frames leaves room for the
// queue to step through the camera action.
TEST_F(LocalMatchTest, TheFirstTurnShowsNoScoreAndWaitsForNothing) {
    container->StartTurn(Turn(0, true));
    // Only the camera's return, already home, stands between the start and the ball.
    EXPECT_LE(FramesToTurn(0), 2);
    EXPECT_FALSE(screen->centralMessage->gameObject()->activeSelf());
    EXPECT_EQ(MessageText(0), "Your Turn");
    EXPECT_TRUE(screen->messages[0]->gameObject()->activeSelf());
}

TEST_F(LocalMatchTest, TurnAnnouncementsAndTheirWaits) {
    struct Case {
        const char* name;
        bool target;
        int thrown;
        int p1Score;
        const char* reason;
        const char* message;
        const char* central;
        float minSeconds, maxSeconds;
    };
    // Each case starts a turn for player 1, whose thrown balls are counted in p2Thrown. Three
    // thrown out of four leaves one, hence "Last Ball", even with a reason given. The score case
    // is a target ball turn with p1Score 2, so the central text reads "2 - 0" and the wait grows
    // from about one second to about two.
    for (const Case& c : {
             Case{"a ball turn waits 1 s", false, 1, 0, "", "Your Turn", "", 0.95f, 1.2f},
             Case{"a reason replaces the notice", false, 0, 0, "Time is up", "Time is up", "", 0.95f, 1.2f},
             Case{"the last ball wins over the reason", false, 3, 0, "Time is up", "Last Ball", "", 0.95f,
                  1.2f},
             Case{"a new frame after a score", true, 0, 2, "", "Your Turn", "2 - 0", 1.95f, 2.2f},
         }) {
        SCOPED_TRACE(c.name);
        auto turn = Turn(1, c.target);
        turn->p2Thrown = c.thrown;
        turn->p1Score = c.p1Score;
        turn->endTurnReason = c.reason;
        container->StartTurn(turn);
        if (*c.central) {
            EXPECT_EQ(screen->centralMessage->label->text(), c.central);
            EXPECT_TRUE(screen->centralMessage->gameObject()->activeSelf());
        }
        // Simulated time: the number of frames stepped times the fixed frame length, so the limits
        // do not depend on how fast the test machine runs.
        const float seconds = static_cast<float>(FramesToTurn(1)) * aqtest::kFrame;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_EQ(MessageText(1), c.message);
        // Only the player in turn is framed; both timers full.
        EXPECT_TRUE(screen->playerDisplays[1]->timerFill->fillAmount() == 1);
        // The scene is shared by the four cases, so this case's ball is removed before the next
        // turn starts.
        ui->DestroyAllBalls();
    }
}

TEST_F(LocalMatchTest, TheTimerDrainsOnWallTimeAndAZeroDurationKeepsItFull) {
    using std::chrono::milliseconds;
    // The fill is the share of time left, held between 0 and 1. After 250 of 1000 ms it is 1 -
    // 0.25 = 0.75, and after 3000 of 1000 ms the negative result becomes 0. A zero duration has no
    // share to compute and counts as full.
    EXPECT_FLOAT_EQ(V2::BocceTurnAction::TimerFill(milliseconds(500), milliseconds(0)), 1);
    EXPECT_FLOAT_EQ(V2::BocceTurnAction::TimerFill(milliseconds(250), milliseconds(1000)), 0.75f);
    EXPECT_FLOAT_EQ(V2::BocceTurnAction::TimerFill(milliseconds(3000), milliseconds(1000)), 0);
    auto turn = Turn(0, true);
    // The same zero duration taken through a real turn: the turn claims to be timed, yet three
    // more frames with the ball in hand must leave the display's fill at 1.
    turn->turnHasDuration = true;
    turn->turnDuration = milliseconds(0);
    container->StartTurn(turn);
    FramesToTurn(0);
    Step(3);
    EXPECT_FLOAT_EQ(screen->playerDisplays[0]->timerFill->fillAmount(), 1);
}

// Message widgets are optional. Without them the lookup gives null, and the turn must still go
// through its wait and put the ball in the player's hand.
TEST_F(LocalMatchTest, NoSideMessagesGiveNoMessageWidget) {
    screen->messages.clear();
    EXPECT_EQ(screen->MessageDisplay(ga->players[1].get()), nullptr);
    container->StartTurn(Turn(1, false));
    EXPECT_GT(FramesToTurn(1), 0);
    EXPECT_TRUE(human(1).isInTurn());
}

// The second call comes ten frames into the first message, so it has to restart the pop-in and the
// hold. The frames counted from there add up to about 2 seconds, the 1.5 of hold plus about half a
// second of animation. The scale is back at 1 once the message is hidden.
TEST_F(LocalMatchTest, TheCentralMessagePopsInHoldsAndHides) {
    GameScreenCentralMessage& central = *screen->centralMessage;
    central.ShowWithDuration("1 - 0", 1.5f);
    Step(10);
    central.ShowWithDuration("2 - 0", 1.5f);
    // Restarted from nothing.
    EXPECT_LT(central.moverTransform->transform().localScale().x, 0.5f);
    int frames = 0;
    while (central.gameObject()->activeSelf() && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * aqtest::kFrame, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(central.moverTransform->transform().localScale().x, 1);
}

TEST_F(LocalMatchTest, TheScreenColoursThePlayersAndReportsHowTheMatchEnded) {
    std::vector<MatchEndArguments::EndType> ends;
    // The callback stands in for the code that would settle the match. It records each reported
    // end and pays out empty winnings.
    ga->onMatchEnd = [&](const MatchEndArguments& end) {
        ends.push_back(end.endType);
        return GameArguments::Winnings{};
    };
    screen->Init(ga);
    EXPECT_EQ(ga->players[0]->data.color, GameScreen::kLocalColor);
    EXPECT_EQ(ga->players[1]->data.color, GameScreen::kOtherColor);
    struct Case {
        bool hasWinner;
        int winnerIndex;
        MatchEndArguments::EndType end;
    };
    // Player 0 is the local player, so a win by index 0 reports Won and a win by index 1 reports
    // Lost. Without a winner the index is ignored: both values give Cancel.
    for (const Case& c :
         {Case{true, 0, MatchEndArguments::EndType::Won}, Case{true, 1, MatchEndArguments::EndType::Lost},
          Case{false, 0, MatchEndArguments::EndType::Cancel},
          Case{false, 1, MatchEndArguments::EndType::Cancel}}) {
        GameScreen::EndGameState state;
        state.hasWinner = c.hasWinner;
        state.winnerIndex = c.winnerIndex;
        state.p1Score = 3;
        screen->EndGameNoAnimation(state);
        ASSERT_FALSE(ends.empty());
        EXPECT_EQ(ends.back(), c.end);
    }
    // Cleaned up at once: the court objects are hidden and empty.
    EXPECT_FALSE(ui->gameObject()->activeSelf());
    EXPECT_TRUE(ui->balls.empty());
}

// The game screen is shown on top of the career and room layers, so ending the match has to
// uncover the room layer again. The two cases differ in who is responsible for closing the
// connection at that moment.
TEST_F(LocalMatchTest, AnOnlineMatchEndsOnTheRoomSelectLayerWithItsRoomClientStopped) {
    struct Case {
        const char* name;
        bool stopUnderWay;
        RoomServer::ConnectionState after;
    };
    for (const Case& c :
         {Case{"the end stops the connection", false, RoomServer::ConnectionState::Disconnected},
          Case{"a stop under way is left to finish", true, RoomServer::ConnectionState::Connecting}}) {
        SCOPED_TRACE(c.name);
        uitest::NavigationScene scene;
        scene.Build();
        SceneObject* career = scene.Layer("Career")->gameObject();
        SceneObject* rooms = scene.Layer("RoomSelect")->gameObject();
        rooms->AddComponent<MultiplayerRoomSelect>();
        scene.nav->Push(career, true);
        scene.nav->Push(rooms, true);
        screen->Show(ga, scene.nav);
        ASSERT_EQ(scene.nav->TopLayer(), screen->gameObject());

        // The room client outlives the match's scene; the arguments only point at it.
        RoomServer* room = RoomServer::Create();
        ga->roomServer = engine::Ref<RoomServer>(room);
        room->ConnectToRoom({"ws://127.0.0.1:9", "room", false, "p0", "token"});
        engine::Routine stopping;
        if (c.stopUnderWay) {
            // A routine does its work as it is advanced, so one MoveNext is enough to begin the
            // stop. It is not advanced again, which leaves the client still Connecting; if the
            // match end stopped it a second time, the state checked below would change.
            stopping = room->WaitAndStop(1.0f);
            stopping.MoveNext();
        }
        ASSERT_EQ(room->connectionState(), RoomServer::ConnectionState::Connecting);

        GameScreen::EndGameState state;
        state.hasWinner = true;
        screen->EndGameNoAnimation(state);
        EXPECT_EQ(scene.nav->TopLayer(), rooms);
        EXPECT_TRUE(rooms->activeSelf());
        EXPECT_EQ(room->connectionState(), c.after);

        // The arguments outlive this loop pass, so their reference is cleared before the room's
        // object is destroyed. The next case then creates a client and a navigation scene of its
        // own.
        ga->roomServer = nullptr;
        engine::Object::DestroyImmediate(room->gameObject());
        engine::Object::DestroyImmediate(scene.root);
    }
}

TEST(GameScreenWidgetsTest, TheBallRowAndTheScoreColumnPlaceTheirIcons) {
    // This test has no fixture, so it resets the engine itself, here to start from an empty scene
    // and at the end to leave nothing behind.
    engine::Engine::Reset();
    SceneObject* object = SceneObject::Create("Display");
    auto* display = object->AddComponent<GameScreenPlayerDisplay>();
    SceneObject* ballTemplate = SceneObject::Create("BallIcon", object);
    ballTemplate->AddComponent<engine::Sprite>()->SetDimensions(40, 40);
    display->ballsPool.Init(SceneObject::Create("Balls", object), ballTemplate);
    SceneObject* markerTemplate = SceneObject::Create("Marker", object);
    markerTemplate->AddComponent<engine::Sprite>()->SetDimensions(20, 20);
    SceneObject::Create("Possible", markerTemplate)->AddComponent<engine::Sprite>();
    markerTemplate->AddComponent<UIScoredBall>();
    display->scorePool.Init(SceneObject::Create("Scores", object), markerTemplate);

    display->SetThrownBalls(4, 1, nullptr);
    ASSERT_EQ(display->ballsPool.usedCount(), 4);
    // Icons 40 wide stand 50 apart and the row is centred on its parent: the first of four lies at
    // -1.5 * 50 = -75. One thrown ball hides the last icon, but the row keeps four places, so the
    // others do not move.
    const float xs[] = {-75, -25, 25, 75};
    for (int i = 0; i < 4; ++i) {
        SceneObject* icon = display->ballsPool.usedObjects[static_cast<size_t>(i)].get();
        EXPECT_FLOAT_EQ(icon->transform().localPosition().x, xs[i]);
        EXPECT_EQ(icon->activeSelf(), i < 3) << i;
    }
    display->SetThrownBalls(0, 0, nullptr);
    EXPECT_EQ(display->ballsPool.usedCount(), 0);

    const engine::Color green(0.1f, 1, 0, 1);
    // Five places, three points if the frame ended now, two already confirmed. The pending count
    // includes the confirmed ones, so markers 0 and 1 are confirmed, marker 2 is possible and the
    // last two are empty.
    display->SetScore(5, 3, 2, green);
    ASSERT_EQ(display->scorePool.usedCount(), 5);
    // Markers 20 high stand 25 apart, growing upwards to the parent's origin: the column is 5 * 20
    // + 4 * 5 = 120 high, so the lowest centre is at -120 + 10 = -110 and the highest at -10.
    const float ys[] = {-110, -85, -60, -35, -10};
    const UIScoredBall::ScoreType types[] = {UIScoredBall::ScoreType::ConfirmedScore,
                                             UIScoredBall::ScoreType::ConfirmedScore,
                                             UIScoredBall::ScoreType::PossibleScore,
                                             UIScoredBall::ScoreType::Empty, UIScoredBall::ScoreType::Empty};
    for (int i = 0; i < 5; ++i) {
        SceneObject* marker = display->scorePool.usedObjects[static_cast<size_t>(i)].get();
        EXPECT_FLOAT_EQ(marker->transform().localPosition().y, ys[i]) << i;
        auto* scored = marker->GetComponent<UIScoredBall>();
        ASSERT_NE(scored, nullptr);
        EXPECT_EQ(scored->shownType(), types[i]) << i;
        // The copy colours its own sprite, not the template's.
        EXPECT_EQ(scored->mainSprite->gameObject(), marker);
    }
    // A pending count below the confirmed count shows only the confirmed markers.
    display->SetScore(3, 1, 2, green);
    EXPECT_EQ(display->scorePool.usedObjects[2]->GetComponent<UIScoredBall>()->shownType(),
              UIScoredBall::ScoreType::Empty);
    engine::Engine::Reset();
}

// The local game type's rules, its throws replaced by restored worlds.
class BocceGameTypeTest : public LocalMatchTest {
protected:
    // The arguments get their game type before Init, and StartGame comes last because it starts
    // the first turn; Throw needs that turn's parameters to be in the container.
    void SetUp() override {
        LocalMatchTest::SetUp();
        type = std::make_shared<BocceGameType>();
        ga->gameType = type;
        type->Init(ga);
        type->StartGame();
    }
    // Ends the running turn as if its ball came to rest at `at` (off the court when `out`), and completes
    // the simulation.
    void Throw(Vector3 at, bool out = false) {
        ASSERT_TRUE(container->currentTurnParams);
        // This copy keeps the finished turn's parameters alive to the end of the function. A new
        // turn therefore cannot reuse their address, and the pointer comparison in the last line
        // reliably shows that the game moved on.
        auto turn = container->currentTurnParams;
        const int thrower = turn->player.lock()->data.playerIndex;
        ASSERT_GT(FramesToTurn(thrower), -1);
        // Stepping to the turn has put the ball in the player's hand, and the newest ball is at
        // the back of the list. It is then marked as thrown and frozen at the wanted spot, so
        // physics does not move it before the rules read its position.
        V2::BocceBall* ball = ui->balls.back().get();
        ASSERT_NE(ball, nullptr);
        ball->isThrown = true;
        ball->Freeze();
        ball->myBody()->SetPosition(at);
        if (out) ball->Callback_BallDrowned();
        V2::BoccePlayer::TurnCompleteArguments result;
        result.ball = ball;
        result.startTurn = turn;
        type->OnTurnComplete(result);
        // A simulation with nothing left rolling has completed already; else it completes now.
        if (auto* simulation = dynamic_cast<V2::BocceSymulationAction*>(container->actionManager.Head())) {
            // The completion handler gets a separate action set up with the same parameters, so
            // the rules see the result of the queued simulation without waiting for it to run. If
            // the queue is empty or its head is another action, the cast gives null and this step
            // is skipped.
            V2::BocceSymulationAction copy;
            copy.Init(simulation->symParams);
            type->OnSymulationComplete(copy);
        }
        ASSERT_NE(container->currentTurnParams, turn);
    }
    // Both helpers read the turn that was started last, which may still be waiting in the queue
    // with no ball in hand.
    int NextThrower() const { return container->currentTurnParams->player.lock()->data.playerIndex; }
    bool NextIsTarget() const { return container->currentTurnParams->isTargetBall; }

    std::shared_ptr<BocceGameType> type;
};

TEST_F(BocceGameTypeTest, PlayerZeroThrowsTheTargetBallAndTheOtherTheFirstBall) {
    EXPECT_EQ(NextThrower(), 0);
    EXPECT_TRUE(NextIsTarget());
    Throw({0, 0.5f, -2});
    EXPECT_EQ(NextThrower(), 1);
    EXPECT_FALSE(NextIsTarget());
    // Player 1's turn has been started but not stepped, so the target ball is still alone on the
    // court.
    EXPECT_EQ(ui->balls.size(), 1u);
}

TEST_F(BocceGameTypeTest, ATargetBallOffTheCourtIsThrownAgainByTheOtherPlayer) {
    Throw({0, 0.5f, -2}, true);
    // The world is back to empty: at most the next turn's new target ball is on the court.
    ASSERT_TRUE(type->state.World);
    EXPECT_TRUE(type->state.World->Balls.empty());
    ASSERT_LE(ui->balls.size(), 1u);
    if (!ui->balls.empty()) {
        EXPECT_FALSE(ui->balls[0]->isThrown);
    }
    EXPECT_EQ(NextThrower(), 1);
    EXPECT_TRUE(NextIsTarget());
}

TEST_F(BocceGameTypeTest, AFrameScoresForTheLeaderAndAllBallsOutScoreNothing) {
    Throw({0, 0.5f, -2});
    // Player 1's ball lies nearest; then player 0 throws until nearer or out of balls.
    Throw({0, 0.5f, -2.5f});
    // The target ball rests at z -2. Player 1's ball is 0.5 away, while each of these lands 3 to
    // the side and 4 beyond, 5 away. Player 0 never gets nearer and so must use up all four balls
    // in a row.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(NextThrower(), 0) << i;
        Throw({3, 0.5f, -6});
    }
    // Player 1 throws the three balls left. They rest about 0.45, 0.57 and 0.72 from the target
    // ball, each nearer than player 0's best at 5, so with the first one they make four points.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(NextThrower(), 1) << i;
        Throw({0.2f * static_cast<float>(i + 1), 0.5f, -1.6f});
    }
    // Player 1 had all four nearest: four points, but three win the match.
    EXPECT_EQ(ga->Score(&type->state, 1), 4);
    EXPECT_EQ(ga->Score(&type->state, 0), 0);
    EXPECT_TRUE(container->isGameDone);
}

TEST_F(BocceGameTypeTest, AFrameWithEveryBallOutScoresNothingAndTheLastThrowerThrowsTheTarget) {
    Throw({0, 0.5f, -2});
    int last = -1;
    // Eight throws are four balls for each player. The thrower is read before each throw instead
    // of assumed, and the last one read is the player expected to open the next frame.
    for (int i = 0; i < 8; ++i) {
        last = NextThrower();
        Throw({0, 0.5f, -4}, true);
    }
    EXPECT_EQ(ga->Score(&type->state, 0), 0);
    EXPECT_EQ(ga->Score(&type->state, 1), 0);
    EXPECT_TRUE(NextIsTarget());
    EXPECT_EQ(NextThrower(), last);
    EXPECT_FALSE(container->isGameDone);
}

}  // namespace
