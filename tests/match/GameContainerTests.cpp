/*
 * Checks how the container sets the court's balls to a given world state and reads them back, how
 * it chains turns and simulations, and how it ends a game. Setting, saving and throwing work on
 * the one list of balls held by the UI, so the tests compare that list before and after. Positions
 * in a state are relative to the court's world offset, while the balls' own are in world space.
 * Turns, simulations and the win sequence pass through the container's action queue, which the
 * longer tests drive by updating the container between frames until a callback or a changed state
 * shows that a stage is over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "match/ArrowController.h"
#include "match/BocceBall.h"
#include "match/BocceSymulationAction.h"
#include "match/BocceTurnAction.h"
#include "match/BocceWinAction.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/HumanBoccePlayer.h"
#include "online/records/QZBocceRecords.h"
#include "savedata/records/ProtoCodec.h"
#include "tests/match/ActionQueueTestSupport.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/InputControl.h"

using engine::Vector3;

namespace {

namespace V2 = aqtest::V2;
using V2::BocceBall;

// Builds one entry of a state by hand. The ball type and level are left unset, so the states made
// here also show that loading works without them.
QZBocce::Ball Record(int index, Vector3 at, const std::string& player, bool destroyed = false) {
    QZBocce::Ball ball;
    ball.Index = index;
    // Position is optional and has to be given a value before its coordinates can be written.
    ball.Position = QZBocce::Vector3{};
    ball.Position->x = at.x;
    ball.Position->y = at.y;
    ball.Position->z = at.z;
    ball.Player = player;
    ball.IsDestroyed = destroyed;
    return ball;
}

// Lays the balls in a row at z = -2, with x equal to the index and the owners taking turns from
// p0. World(3) gives x = 0, 1, 2 owned by p0, p1, p0, so a ball's place and owner can be checked
// from its index.
QZBocce::WorldState World(int balls) {
    QZBocce::WorldState world;
    for (int i = 0; i < balls; ++i)
        world.Balls.push_back(Record(i, {static_cast<float>(i), 0.5f, -2}, i % 2 ? "p1" : "p0"));
    return world;
}

class GameContainerTest : public aqtest::CourtTest {
protected:
    // Returns refs that read null once their object is destroyed, so a test can tell kept balls
    // from destroyed ones without touching a dead object. Ball 0 is the target ball. The row lies
    // at z = 0, away from the z = -2 of World, so a kept ball has to move to match a state.
    std::vector<engine::Ref<engine::SceneObject>> MakeBalls(int count) {
        std::vector<engine::Ref<engine::SceneObject>> objects;
        for (int i = 0; i < count; ++i)
            objects.push_back(Place(i == 0, {static_cast<float>(i), 0.5f, 0}, i % 2)->gameObject());
        return objects;
    }
    // Goes by the object's name, so it has to change together with the name of the target ball's
    // object.
    static bool IsTargetBall(const BocceBall* ball) { return ball->gameObject()->name() == "Palina"; }
};

TEST_F(GameContainerTest, SettingTheWorldReusesBallsByIndexAndDestroysOrCreatesTheRest) {
    struct Case {
        int before;
        int state;
    };
    // From 5 to 3 two balls go; from 1 to 3 one is kept and two are made; from 0 to 2 both are
    // made; from 3 to 0 the court is emptied.
    for (Case c : {Case{5, 3}, Case{1, 3}, Case{0, 2}, Case{3, 0}}) {
        SCOPED_TRACE(std::to_string(c.before) + " balls set to a state of " + std::to_string(c.state));
        // The balls of the previous case are still on the court and would upset the counts.
        ui->DestroyAllBalls();
        std::vector<engine::Ref<engine::SceneObject>> before = MakeBalls(c.before);
        // Ball i lies at x = i in the state and so should end at x = 100 + i in the world.
        ga->worldOffset = {100, 0, 0};
        QZBocce::WorldState state = World(c.state);
        container->SetPhysicsWorldToStateAndFreeze(&state);
        ASSERT_EQ(ui->balls.size(), static_cast<size_t>(c.state));
        for (int i = 0; i < c.before; ++i) {
            // Kept by index, the surplus destroyed at once.
            EXPECT_EQ(before[static_cast<size_t>(i)].get() != nullptr, i < c.state) << i;
        }
        for (int i = 0; i < c.state; ++i) {
            BocceBall* ball = ui->balls[static_cast<size_t>(i)].get();
            ASSERT_NE(ball, nullptr);
            // A new ball is the target ball only at index 0.
            EXPECT_EQ(IsTargetBall(ball), i == 0) << i;
            EXPECT_TRUE(ball->isFrozen());
            EXPECT_TRUE(ball->isThrown);
            EXPECT_EQ(ball->playerId(), i % 2 ? "p1" : "p0");
            EXPECT_EQ(ball->transform().position(), Vector3(100 + static_cast<float>(i), 0.5f, -2));
        }
    }
}

TEST_F(GameContainerTest, ANullWorldDestroysEveryBall) {
    std::vector<engine::Ref<engine::SceneObject>> before = MakeBalls(3);
    // Null stands for an empty court, not for leaving the balls as they are; a refused state is
    // the one that changes nothing.
    container->SetPhysicsWorldToStateAndFreeze(nullptr);
    EXPECT_TRUE(ui->balls.empty());
    for (const auto& object : before) EXPECT_EQ(object.get(), nullptr);
}

TEST_F(GameContainerTest, AWorldThatAFrameCannotHoldIsRefusedAndChangesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        QZBocce::WorldState state;
    };
    QZBocce::WorldState tooMany = World(10);  // four balls each and the target ball make 9
    QZBocce::WorldState notANumber = World(2);
    // The bad value sits in the second ball, so the whole state has to be looked through before
    // the first ball is changed.
    notANumber.Balls[1].Position->z = nan;
    QZBocce::WorldState infinite = World(2);
    infinite.Balls[0].Position->x = inf;
    for (const Case& c : {Case{"too many", tooMany}, Case{"NaN", notANumber}, Case{"infinite", infinite}}) {
        SCOPED_TRACE(c.name);
        ui->DestroyAllBalls();
        MakeBalls(3);
        // Neither MakeBalls nor World puts a ball at z = 4, so finding it there afterwards shows
        // that the refused state did not move it. The count of 3 likewise differs from the 10 or 2
        // balls of the states.
        ui->balls[1]->myBody()->SetPosition({1, 0.5f, 4});
        // Cleared for each case, or the message of an earlier case would satisfy the check.
        log.Clear();
        container->SetPhysicsWorldToStateAndFreeze(&c.state);
        EXPECT_TRUE(log.ContainsSubstring("World state refused"));
        ASSERT_EQ(ui->balls.size(), 3u);
        EXPECT_EQ(ui->balls[1]->transform().position(), Vector3(1, 0.5f, 4));
    }
}

TEST_F(GameContainerTest, TheSerializedWorldIsRelativeToTheCourtAndRoundTrips) {
    ga->worldOffset = {100, 0, 0};
    Place(true, {100, 0.5f, -3}, 0);
    Place(false, {101, 0.5f, -1}, 1);
    BocceBall* gone = Place(false, {102, 0.5f, 0}, 0);
    // A drowned ball stays in the list, so it is still saved, in its place and with its flag set.
    gone->Callback_BallDrowned();

    QZBocce::WorldState world = container->SerializeWorldState();
    ASSERT_EQ(world.Balls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QZBocce::Ball& ball = world.Balls[static_cast<size_t>(i)];
        EXPECT_EQ(ball.Index, i);
        ASSERT_TRUE(ball.BallAndLevel);
        EXPECT_EQ(*ball.BallAndLevel, QZBocce::BallAndLevel{});
    }
    EXPECT_EQ(world.Balls[1].Position->x, 1);
    EXPECT_EQ(world.Balls[1].Position->z, -1);
    EXPECT_EQ(world.Balls[1].Player, "p1");
    EXPECT_TRUE(world.Balls[2].IsDestroyed);
    // The empty ball type and level are written as a present record of length 0.
    auto bytes = proto::Encode(world.Balls[0]);
    ASSERT_TRUE(bytes);
    // Read from the end, which works as long as this record is the last thing written for a ball.
    const std::string tail = bytes->substr(bytes->size() - 2);
    EXPECT_EQ(tail, std::string("\x32\x00", 2));

    // Moved off first, so that its return shows the state was applied: x was saved as 101 - 100 =
    // 1 and comes back as 1 + 100.
    ui->balls[1]->myBody()->SetPosition({150, 0.5f, 5});
    container->SetPhysicsWorldToStateAndFreeze(&world);
    EXPECT_EQ(ui->balls[1]->transform().position(), Vector3(101, 0.5f, -1));
    EXPECT_TRUE(ui->balls[2]->isDestroyed);
}

TEST_F(GameContainerTest, ShowingTheCourtPutsTheCameraHomeAndNewBallsAtTheBottomOfTheView) {
    const Vector3 home = camera->transform().position();
    // Moved away from home so that the check after Show proves the camera was brought back.
    camera->transform().SetPosition({0, 4, -3});
    ui->Show();
    EXPECT_EQ(camera->transform().position(), home);
    // Read with the camera at home, because the place is tied to the view: halfway across it, on
    // its lower edge, at the ball's resting height of 0.5.
    const Vector3 at = ui->initialBallPosition();
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    const Vector3 viewport = camera->WorldToViewportPoint(at);
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0, 1e-4f);
    EXPECT_EQ(ui->CreateBall(false)->transform().position(), at);

    // Shown first, so that it is the call below that hides it.
    arrow->Show();
    ui->HideGameControls();
    EXPECT_TRUE(arrow->isHidden());
}

TEST_F(GameContainerTest, PlayerQueriesOfTheArguments) {
    EXPECT_EQ(ga->Player(1)->data.playerId, "p1");
    log.Clear();
    EXPECT_EQ(ga->Player(2), nullptr);
    EXPECT_EQ(ga->Player(-1), nullptr);
    // One line for the index past the end and one for the negative index.
    EXPECT_EQ(log.Texts().size(), 2u);
    EXPECT_EQ(ga->Player(std::string("p0")).get(), ga->players[0].get());
    EXPECT_EQ(ga->Player(std::string("nobody")), nullptr);
    EXPECT_EQ(ga->Other(ga->players[0].get()).get(), ga->players[1].get());

    QZBocce::BocceState state;
    QZBocce::PlayerState started;
    // Player 0 has no entry in this state and scores 0, the same as with no state at all.
    started.PlayerId = "p1";
    started.Score = 3;
    state.StartedPlayers.push_back(started);
    EXPECT_EQ(ga->Score(&state, 1), 3);
    EXPECT_EQ(ga->Score(&state, 0), 0);
    EXPECT_EQ(ga->Score(nullptr, 1), 0);
    // With one player left, Other gives that same player and not null, so a result that is not
    // null does not prove there is an opponent.
    ga->players.resize(1);
    EXPECT_EQ(ga->Other(ga->players[0].get()).get(), ga->players[0].get());
}

// A throw of the human, its simulation and the next turn started from the simulation's completion.
TEST_F(GameContainerTest, ATurnThrowsThroughTheSimulationAndItsCompletionLeavesOnlyTheNextTurn) {
    auto first = std::make_shared<V2::GameContainer::StartTurnParams>();
    first->player = ga->players[0];
    first->isTargetBall = true;
    first->ballCount = 4;
    first->turnId = "t1";
    int simulations = 0;
    // The turn's result goes into the simulation unchanged, carrying the ball, its launch and the
    // turn's start parameters.
    first->onComplete = [&](const V2::BoccePlayer::TurnCompleteArguments& result) {
        EXPECT_EQ(result.startTurn->turnId, "t1");
        V2::BocceSymulationAction::SymulationParams params;
        params.turn = result;
        params.gameArguments = ga;
        // Starts the next turn from within the simulation's own completion. The queue has to cope
        // with an action added at that moment and still drop the finished simulation, which the
        // count of 1 below checks.
        params.onComplete = [&](V2::BocceSymulationAction&) {
            ++simulations;
            auto next = std::make_shared<V2::GameContainer::StartTurnParams>();
            next->player = ga->players[1];
            next->ballCount = 4;
            next->turnId = "t2";
            container->StartTurn(next);
        };
        container->StartSymulation(params);
    };
    container->StartTurn(first);
    // The camera comes home first.
    ASSERT_TRUE(StepUntil([&] { return human(0).isInTurn(); }, 2));
    ASSERT_EQ(ui->balls.size(), 1u);
    EXPECT_EQ(container->currentTurnParams, first);
    EXPECT_TRUE(human(0).isInTurn());

    // A finger on the court, dragged down it, lifted.
    const Vector3 target = camera->WorldToScreenPoint({0, 0.5f, -2});
    engine::Input::SetMousePosition({target.x, target.y});
    input->mouseButton = true;
    // The button is held for a few frames so that the turn sees a press and works out an aim; a
    // release without power would throw nothing.
    for (int i = 0; i < 3; ++i) {
        Step();
        container->Update();
    }
    input->mouseButton = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            container->Update();
            return simulations > 0;
        },
        20));
    EXPECT_EQ(container->actionManager.Count(), 1);
    EXPECT_NE(dynamic_cast<V2::BocceTurnAction*>(container->actionManager.Head()), nullptr);
    EXPECT_EQ(container->currentTurnParams->turnId, "t2");
    // A ball turn is announced a second before the ball.
    EXPECT_TRUE(StepUntil([&] { return human(1).isInTurn(); }, 2));
    EXPECT_FALSE(human(0).isInTurn());
    // The target ball rests where it was thrown, and the next player's ball waits.
    ASSERT_EQ(ui->balls.size(), 2u);
    // The shortest target throw covers 13.5 units from z = 8, so the ball should rest at -5.5 or
    // beyond; the slack of 0.5 moves the bound to -5.
    EXPECT_LT(ui->balls[0]->transform().position().z, 8 - 13.5f + 0.5f);
    EXPECT_TRUE(ui->balls[0]->isFrozen());
}

TEST_F(GameContainerTest, AHumanTurnClosesTheScreensAboveTheGameScreen) {
    uitest::NavigationScene scene;
    scene.Build();
    auto* dialog = engine::SceneObject::Create("Dialog")->AddComponent<uitest::CountingLayer>();
    scene.nav->Push(screen->gameObject(), true);
    scene.nav->PushModal(dialog->gameObject());
    // The game screen and the dialog above it. One entry must be left after the turn starts, and
    // isEntered shows that it is the game screen.
    ASSERT_EQ(scene.nav->HistorySize(), 2);
    auto turn = std::make_shared<V2::GameContainer::StartTurnParams>();
    turn->player = ga->players[0];
    turn->isTargetBall = true;
    container->StartTurn(turn);
    EXPECT_EQ(scene.nav->HistorySize(), 1);
    EXPECT_TRUE(screen->isEntered);
}

TEST_F(GameContainerTest, EndingTheGameEndsEveryTurnAndShowsTheResultAfterTheWinAction) {
    auto turn = std::make_shared<V2::GameContainer::StartTurnParams>();
    turn->player = ga->players[0];
    turn->isTargetBall = true;
    container->StartTurn(turn);
    // The game has to end in the middle of a turn, or there would be no turn for it to cut short.
    ASSERT_TRUE(StepUntil([&] { return human(0).isInTurn(); }, 2));
    GameScreen::EndGameState end;
    end.hasWinner = true;
    end.winnerIndex = 1;
    end.winReason = 1;
    end.p1Score = 2;
    end.p2Score = 3;
    container->EndGameWithAnimation(end);
    EXPECT_TRUE(container->isGameDone);
    // The turn is over and the win action heads the queue as soon as the call returns, with no
    // update in between.
    EXPECT_FALSE(human(0).isInTurn());
    EXPECT_NE(dynamic_cast<V2::BocceWinAction*>(container->actionManager.Head()), nullptr);
    // The score stays on the court a while before the result.
    Step();
    container->Update();
    // One frame and one update are not enough: the screen gets its result when the win action has
    // run its time.
    EXPECT_FALSE(screen->endGameState);
    ASSERT_TRUE(StepUntil(
        [&] {
            container->Update();
            return screen->endGameState.has_value();
        },
        3));
    EXPECT_TRUE(screen->endGameState->showAnimation);
    EXPECT_EQ(screen->endGameState->winnerIndex, 1);
    EXPECT_EQ(container->actionManager.Count(), 0);
}

}  // namespace
