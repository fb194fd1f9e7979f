// The typed commands against the game's own menu and match, and the snapshot they are typed against.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/DisplaySource.h"
#include "app/MatchCommands.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/display/CommandConsole.h"
#include "engine/display/CourtMap.h"
#include "engine/display/Display.h"
#include "engine/display/TerminalDisplay.h"
#include "engine/ui/Label.h"
#include "foundation/ConfigBase.h"
#include "match/BallBase.h"
#include "match/Court.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "match/UIPlayerScoreBoard.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"

namespace {

using engine::DisplaySnapshot;
using GameMode = MatchController::GameMode;

class Messages : public engine::Display {
public:
    explicit Messages(std::vector<std::string>& shown) : shown_(shown) {}
    void Draw(const DisplaySnapshot&) override {}
    void ShowMessage(const std::string& text) override { shown_.push_back(text); }

private:
    std::vector<std::string>& shown_;
};

class MatchCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { uitest::ResetWorld(); }

    // The program's start-up on a fresh engine, with its display source and command hooks.
    void Start() {
        uitest::ResetWorld();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        engine::Random::Seed(7);
        // A returning player with no daily prize due: the menu opens on the start layer.
        PlayerModel player;
        player.name = std::string("lucia");
        player.timeToNextDailyCoins = std::numeric_limits<int64_t>::max();
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, player));
        ASSERT_TRUE(app::Boot());
        app::InstallDisplaySource();
        app::MatchCommands::InstallHooks();
        messages.clear();
        engine::Display::Install(std::make_unique<Messages>(messages));
        // The menu's cover lifts.
        ASSERT_TRUE(StepUntil([&] { return !console.Busy(); }, 1));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(1.0f / 60.0f);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static MatchController* Match() {
        engine::SceneObject* object = engine::SceneObject::Find("MatchController");
        return object ? object->GetComponent<MatchController>() : nullptr;
    }
    // The human holding a ball, or null.
    static HumanPlayer* Thrower() {
        MatchController* match = Match();
        for (int tag : {0, 1})
            if (auto* human = match ? dynamic_cast<HumanPlayer*>(match->Player(tag)) : nullptr;
                human && human->inThrow)
                return human;
        return nullptr;
    }
    static std::string TopName() {
        const engine::DisplayLayer* top = engine::Display::Current().TopLayer();
        return top ? top->name : "";
    }
    // From the main menu to the single-player menu, where every match against the computer starts.
    bool OpenSinglePlayer() {
        return console.Run("tap single player").empty() &&
               StepUntil([] { return TopName() == "SinglePlayer"; }, 1);
    }
    bool StartMatch(const std::string& tap) {
        return OpenSinglePlayer() && console.Run(tap).empty() &&
               StepUntil([] { return engine::SceneManager::ActiveSceneName() == "MatchScene"; }, 2);
    }

    testsupport::TempDataDir dataDir;
    engine::CommandConsole console;
    std::vector<std::string> messages;
};

// The main menu leads to the single-player menu, which offers each match kind against the computer and
// pass and play, by number or by label.
TEST_F(MatchCommandsTest, TheMenuStartsEveryMatchKindByNumberOrLabel) {
    const DisplaySnapshot& menu = engine::Display::Current();
    EXPECT_EQ(menu.scene, "NewMenuScene");
    ASSERT_NE(menu.TopLayer(), nullptr);
    EXPECT_EQ(menu.TopLayer()->name, "MainMenu");
    EXPECT_EQ(menu.TopLayer()->texts, (std::vector<std::string>{"Bocce"}));
    std::vector<std::string> captions;
    for (const auto& button : menu.TopLayer()->buttons) captions.push_back(button.Caption());
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[0], "Player lucia Level 0");
    EXPECT_EQ(captions[1], "Single Player");
    EXPECT_EQ(captions[2], "Multiplayer");
    EXPECT_EQ(console.Run("throw 0 -3"), "there is nothing to throw here");

    struct Case {
        const char* tap;
        GameMode mode;
        int difficulty;
    };
    const Case cases[] = {{"3", GameMode::GameModeArcade, 0},
                          {"tap 4", GameMode::GameModeArcade, 1},
                          {"tap HARD", GameMode::GameModeArcade, 2},
                          {"tap pass and play", GameMode::GameModePassToPlay, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        Start();
        ASSERT_TRUE(StartMatch(c.tap));
        EXPECT_EQ(MatchController::InitParameters()->gameMode, c.mode);
        EXPECT_EQ(MatchController::InitParameters()->difficulty, c.difficulty);
    }
}

// In the match: a throw behind the player is refused, a throw goes through the human's own aiming, one
// typed before the human's turn waits for it, and the snapshot shows what happened.
TEST_F(MatchCommandsTest, ThrowsBecomeTheHumansDragAndWaitForTheirTurn) {
    ASSERT_TRUE(StartMatch("tap pass and play"));
    ASSERT_TRUE(StepUntil(
        [] { return engine::Display::Current().hud && !engine::Display::Current().hud->text.empty(); }, 1));
    EXPECT_EQ(engine::Display::Current().hud->text, "Player2 Starts!");
    ASSERT_TRUE(StepUntil([] { return Thrower(); }, 5));
    HumanPlayer* thrower = Thrower();

    const std::pair<const char*, const char*> refused[] = {
        {"throw 0 9", "throw cancelled: z 9.00 lies behind the player (throw towards z below 7.00)"},
        {"throw 0.5", "throw needs two numbers: X across and Z along the court"},
        {"tap 1", "there is no button to tap here"},
        {"dance", "unknown command \"dance\" (type help)"},
    };
    for (const auto& [line, error] : refused) {
        EXPECT_EQ(console.Run(line), error) << line;
        EXPECT_FALSE(console.Busy()) << line;
        EXPECT_TRUE(thrower->inThrow) << line;
    }

    // The jack, then at once the next ball: it waits until the jack has stopped and a human holds a ball.
    ASSERT_NE(engine::Display::Current().court->aimTarget, std::nullopt);
    EXPECT_EQ(console.Run("throw 0 -3"), "");
    EXPECT_TRUE(console.Busy());
    // Busy until the jack has left the hand: all that time something moves.
    do {
        Step();
        ASSERT_TRUE(engine::Display::Current().court->inMotion);
    } while (console.Busy());
    EXPECT_FALSE(thrower->inThrow);
    EXPECT_EQ(console.Run("throw -0.5 -2"), "");
    EXPECT_TRUE(console.Busy());
    ASSERT_TRUE(StepUntil([&] { return !console.Busy(); }, 20));
    MatchController* match = Match();
    ASSERT_EQ(match->ThrownCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return match->isAllBallsStill(); }, 20));

    const DisplaySnapshot& shown = engine::Display::Current();
    ASSERT_TRUE(shown.court && shown.hud);
    ASSERT_TRUE(shown.court->jack);
    EXPECT_NEAR(shown.court->jack->x, 0, 0.3f);
    EXPECT_NEAR(shown.court->jack->z, -3, 1);
    ASSERT_EQ(shown.court->balls.size(), 1u);
    EXPECT_EQ(shown.court->balls[0].owner, match->thrown[0]->PlayerTag());
    EXPECT_NEAR(shown.court->balls[0].position.x, -0.5f, 0.5f);
    EXPECT_EQ(shown.hud->players[0].name, "Player1");
    EXPECT_EQ(shown.hud->players[1].name, "Player2");
    EXPECT_EQ(shown.hud->turn, MatchController::InitParameters()->activePlayerTag);
    EXPECT_TRUE(messages.empty() || messages.back().empty());
}

// A script's throw that waits for a turn past the console's limit is dropped when the console asks, and
// says so; the turn that comes afterwards throws nothing.
TEST_F(MatchCommandsTest, AHeldThrowThatTheConsoleRefusesIsDroppedAndSaysSo) {
    ASSERT_TRUE(StartMatch("tap pass and play"));
    ASSERT_EQ(Thrower(), nullptr);  // the opening text plays before the first turn
    EXPECT_EQ(console.Run("throw 0 -3"), "");
    app::MatchCommands* commands = app::MatchCommands::Current();
    ASSERT_NE(commands, nullptr);
    EXPECT_TRUE(commands->Busy());
    EXPECT_EQ(engine::CommandConsole::refuseHeld(),
              "throw 0.00 -3.00 refused: no turn came for it within 120 s");
    EXPECT_FALSE(commands->Busy());
    EXPECT_EQ(engine::CommandConsole::refuseHeld(), "");
    ASSERT_TRUE(StepUntil([] { return Thrower(); }, 5));
    Step(30);
    EXPECT_TRUE(Thrower() && Thrower()->inThrow);
    EXPECT_EQ(Match()->ThrownCount(), 0);
}

// A point the z rule lets through can still leave the arrow pointing back at the thrower once it is
// clamped to the ball's reach: then the human's own rule cancels the throw, and the person is told.
TEST_F(MatchCommandsTest, AThrowTheAimingCodeCancelsIsReported) {
    ASSERT_TRUE(StartMatch("tap pass and play"));
    ASSERT_TRUE(StepUntil([] { return Thrower(); }, 5));
    HumanPlayer* thrower = Thrower();
    EXPECT_EQ(console.Run("throw 20 6.9"), "");
    ASSERT_TRUE(StepUntil([&] { return !console.Busy(); }, 1));
    EXPECT_TRUE(thrower->inThrow);
    EXPECT_EQ(Match()->ThrownCount(), 0);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "the throw was cancelled: the arrow pointed back at the player");
}

// The ball (or the jack) in hand is shown apart from the balls on the court, which alone are measured
// from the jack; the score line is what the HUD's boards and centre text show, not the controller's
// figures. A point far beyond the court still throws, as the longest throw.
TEST_F(MatchCommandsTest, TheSnapshotShowsTheBallInHandApartAndTheHudAsItShows) {
    ASSERT_TRUE(StartMatch("tap pass and play"));
    ASSERT_TRUE(StepUntil([] { return Thrower(); }, 5));
    auto legend = [](const DisplaySnapshot& snapshot, const std::string& start) {
        for (const std::string& line : engine::TerminalDisplay::Render(snapshot, {}))
            if (line.rfind(start, 0) == 0) return line;
        return std::string();
    };
    auto active = [] { return MatchController::InitParameters()->activePlayerTag; };

    DisplaySnapshot shown = app::TakeSnapshot();
    ASSERT_TRUE(shown.court && shown.court->inHand);
    const engine::DisplayHeldBall jack = *shown.court->inHand;
    EXPECT_TRUE(jack.jack);
    EXPECT_EQ(jack.owner, active());
    EXPECT_NEAR(jack.position.z, Court::throwLineZ, 0.01f);
    EXPECT_FALSE(shown.court->jack);
    EXPECT_EQ(legend(shown, "o jack"), "o jack in hand (" + engine::CourtMap::Number(jack.position.x) + ", " +
                                           engine::CourtMap::Number(jack.position.z) + ")   + aim (" +
                                           engine::CourtMap::Number(shown.court->aimTarget->x) + ", " +
                                           engine::CourtMap::Number(shown.court->aimTarget->z) + ")");

    // The first ball in hand, the jack on the court: nothing to measure yet.
    ASSERT_EQ(console.Run("throw 0 -3"), "");
    auto holdsBall = [] { return Thrower() && Thrower()->ball && !Thrower()->ball->isJack(); };
    ASSERT_TRUE(StepUntil(holdsBall, 20));
    shown = app::TakeSnapshot();
    ASSERT_TRUE(shown.court->inHand && shown.court->jack);
    EXPECT_FALSE(shown.court->inHand->jack);
    EXPECT_EQ(shown.court->inHand->owner, active());
    EXPECT_TRUE(shown.court->balls.empty());
    const std::string symbol(1, engine::CourtMap::OwnerSymbol(active()));
    EXPECT_NE(legend(shown, "o jack").find("   " + symbol + " in hand (0.00, 8.00)"), std::string::npos);
    EXPECT_EQ(legend(shown, "nearest"), "");

    // Thrown, it is on the court and the next one is in hand.
    ASSERT_EQ(console.Run("throw -0.5 -2"), "");
    ASSERT_TRUE(StepUntil([&] { return !console.Busy(); }, 20));
    ASSERT_TRUE(StepUntil(holdsBall, 20));
    shown = app::TakeSnapshot();
    ASSERT_EQ(shown.court->balls.size(), 1u);
    ASSERT_TRUE(shown.court->inHand);
    const engine::DisplayBall& onCourt = shown.court->balls[0];
    const float distance =
        std::hypot(onCourt.position.x - shown.court->jack->x, onCourt.position.z - shown.court->jack->z);
    EXPECT_EQ(legend(shown, "nearest"), std::string("nearest the jack:  ") +
                                            engine::CourtMap::OwnerSymbol(onCourt.owner) + " " +
                                            engine::CourtMap::Number(distance));

    // What the boards show, whatever the controller holds.
    MatchController* match = Match();
    MatchUI* hud = match->ui.get();
    hud->Board(0, 0)->name->SetText("Anna");
    hud->SetScores(1, 4, 2);
    const int other = 1 - active();
    hud->SetActivePlayer(other);
    shown = app::TakeSnapshot();
    EXPECT_EQ(shown.hud->players[0].name, "Anna");
    EXPECT_EQ(shown.hud->players[1].name, "Player2");
    EXPECT_EQ(shown.hud->players[1].score, 4);
    EXPECT_EQ(match->playerScores[1], 0);
    EXPECT_EQ(shown.hud->turn, other);
    hud->SetActivePlayer(active());

    // The farthest point a float holds: the longest throw, not a refusal or a NaN.
    EXPECT_EQ(console.Run("throw 0 -3.4e38"), "");
    ASSERT_TRUE(StepUntil([&] { return !console.Busy(); }, 20));
    EXPECT_EQ(match->ThrownCount(), 2);
}

}  // namespace
