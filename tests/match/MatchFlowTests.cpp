#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Audio.h"
#include "match/AIPlayer.h"
#include "match/BallBase.h"
#include "match/services/BoccePlayerDefinition.h"
#include "match/HumanPlayer.h"
#include "match/MatchUI.h"
#include "online/screens/DisconnectHandler.h"
#include "online/screens/MultiplayerMatchController.h"
#include "profile/QZPlayerSettings.h"
#include "tests/match/MatchTestSupport.h"

using namespace engine;
using namespace matchtest;

namespace {

class MatchFlowTest : public MatchSceneTest {};

// Two people pass the device and aim by touch: Player1 rolls just short of the jack, Player2 short and to
// one side, so Player1 takes every frame. The frame ends show the score, the crowd cheers Player1's big
// frame (the missing clapping stays silent), the score stops at the target, and the menu comes back
// without a "You Win!" in pass and play.
TEST_F(MatchFlowTest, APassAndPlayMatchIsPlayedByTouchToTheMenu) {
    MatchController& match = Load(MakeSettings(GameMode::GameModePassToPlay, 5));
    SceneObject* crowd = SceneObject::Create("Crowd");
    SceneObject::DontDestroyOnLoad(crowd);
    auto* audio = crowd->AddComponent<AudioSource>();
    match.myAudio = audio;
    match.clapping = nullptr;

    int jacks = 0;
    int balls[2] = {0, 0};
    auto aim = [&](const HumanPlayer& player) {
        if (player.ball->isJack()) {
            ++jacks;
            return Vector3(0, 0, -3);
        }
        ++balls[player.PlayerTag()];
        Vector3 jack = controller()->GetJackPosition();
        return player.PlayerTag() == 0 ? jack + Vector3(0, 0, 0.6f) : Vector3(1.5f, 0, jack.z + 3);
    };
    ASSERT_TRUE(PlayByTouch(aim, 300)) << "the match did not end";

    EXPECT_EQ(SceneManager::ActiveSceneName(), "NewMenuScene");
    EXPECT_EQ(MatchController::InitParameters()->player1Name, "Player1");
    EXPECT_EQ(texts, (std::vector<std::string>{"Player2 Starts!", "4 : 0", "5 : 0"}));
    EXPECT_EQ(jacks, 2);
    EXPECT_EQ(balls[0], 8);
    EXPECT_EQ(balls[1], 8);
    std::vector<std::string> heard;
    for (const auto& play : audio->plays()) heard.push_back(play.clip);
    // Both frames are worth more than 2 points (the second is capped on the board), then the match is won.
    EXPECT_EQ(heard, (std::vector<std::string>{"CheerHard", "CheerHard", "CheerHard"}));
    EXPECT_EQ(Time::TimeScale(), 1);
}

// Against the computer the match ends with "You Win!" or "You Lose!" as the scores stand, and only then
// goes back to the menu.
TEST_F(MatchFlowTest, AMatchAgainstTheComputerEndsWithTheResultText) {
    Load(MakeSettings(GameMode::GameModeArcade, 3));
    ASSERT_TRUE(PlayByTouch(
        [&](const HumanPlayer& player) {
            return player.ball->isJack() ? Vector3(0, 0, -3)
                                         : controller()->GetJackPosition() + Vector3(0, 0, 0.6f);
        },
        300));
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "AI Starts!");
    // The last frame's score, then the result.
    int mine = 0, theirs = 0;
    ASSERT_EQ(std::sscanf(texts[texts.size() - 2].c_str(), "%d : %d", &mine, &theirs), 2);
    EXPECT_TRUE(mine == 3 || theirs == 3);
    EXPECT_EQ(texts.back(), mine < theirs ? "You Lose!" : "You Win!");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NewMenuScene");
}

// A seeded match against the computer at each difficulty, and against a career skill, plays from the start
// text to the result text and back to the menu within a bounded time: no turn of the computer stalls.
TEST_F(MatchFlowTest, MatchesAgainstTheComputerAtEveryLevelRunToTheirEnd) {
    struct Case {
        const char* name;
        int difficulty;
        const char* skill;
    };
    for (Case c : {Case{"easy", 0, nullptr}, Case{"medium", 1, nullptr}, Case{"hard", 2, nullptr},
                   Case{"career", 2, "Pro"}}) {
        SCOPED_TRACE(c.name);
        texts.clear();
        auto settings = MakeSettings(GameMode::GameModeArcade, 3);
        settings->difficulty = c.difficulty;
        if (c.skill) settings->aiSkill = BoccePlayerDefinition::GetPlayerSkill(c.skill);
        // Each as the player's first match, which the computer starts (a finished match marks the
        // tutorial shown).
        QZPlayerSettings::instance().Model().shownTutorial = false;
        Load(settings);
        const auto* computer = dynamic_cast<const AIPlayer*>(controller()->Player(1));
        ASSERT_TRUE(computer);
        EXPECT_EQ(computer->definition, settings->aiSkill);
        ASSERT_TRUE(PlayByTouch(
            [&](const HumanPlayer& player) {
                return player.ball->isJack() ? Vector3(0, 0, -3)
                                             : controller()->GetJackPosition() + Vector3(0.3f, 0, 0.6f);
            },
            600))
            << "the match did not end";
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts.front(), "AI Starts!");
        int mine = 0, theirs = 0;
        ASSERT_EQ(std::sscanf(texts[texts.size() - 2].c_str(), "%d : %d", &mine, &theirs), 2);
        EXPECT_EQ(std::max(mine, theirs), 3);
        EXPECT_EQ(texts.back(), mine < theirs ? "You Lose!" : "You Win!");
    }
}

}  // namespace

namespace {

class RecordingHandler : public DisconnectHandler {
public:
    std::vector<std::string> calls;
    void StopServer() override { calls.push_back("StopServer"); }
    void ReconnectToServer() override { calls.push_back("ReconnectToServer"); }
};

// Sending the application to the background abandons the match: the menu comes back with game time
// running again, and nothing is counted. A disconnect handler, when the scene supplies one, keeps the
// match and hears the pause and the resume instead.
TEST_F(MatchFlowTest, TheApplicationGoingToTheBackgroundEndsTheMatchUnlessAHandlerKeepsIt) {
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "pause" : "resume");
        Load(MakeSettings(GameMode::GameModeArcade));
        Step(60);
        hud()->onPause.Invoke();  // the pause menu is open
        ASSERT_EQ(Time::TimeScale(), 0);
        Application::NotifyPause(paused);
        // The menu loads behind the scene's fade cover.
        EXPECT_TRUE(StepUntil([&] { return !InMatchScene(); }, 1));
        EXPECT_EQ(SceneManager::ActiveSceneName(), "NewMenuScene");
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_EQ(QZPlayerSettings::instance().Model().arcadeGamesPlayed, 0);
        EXPECT_FALSE(QZPlayerSettings::instance().Model().shownTutorial);
    }

    Load(MakeSettings(GameMode::GameModeArcade));
    auto* handler = SceneObject::Create("DisconnectHandler")->AddComponent<RecordingHandler>();
    dynamic_cast<MultiplayerMatchController*>(controller())->disconnectHandler = handler;
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    EXPECT_TRUE(InMatchScene());
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"StopServer", "ReconnectToServer"}));
    // Once the HUD is set up, its server buttons do the same.
    Step();
    hud()->StopServer();
    hud()->StartServer();
    ASSERT_EQ(handler->calls.size(), 4u);
    EXPECT_EQ(handler->calls[2], "StopServer");
}

// A ball that never counts as still (it creeps on, or spins against a board) must not hold the match:
// once a throw has run for the time limit every ball is stopped and the next turn begins.
TEST_F(MatchFlowTest, AThrowThatNeverComesToRestIsEndedAfterTheTimeLimit) {
    MatchController& match = Load(MakeSettings(GameMode::GameModePassToPlay));
    ASSERT_TRUE(ThrowByTouch(1, {0, 0, -3}));  // the opponent throws first in the first match
    ASSERT_TRUE(StepUntil([&] { return human(1)->inThrow || human(0)->inThrow; }, 20));
    int thrower = human(0)->inThrow ? 0 : 1;
    human(thrower)->ball->minBallVelocity = -1;
    ASSERT_TRUE(ThrowByTouch(thrower, match.GetJackPosition() + Vector3(0, 0, 1)));
    const double thrownAt = Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return human(0)->inThrow || human(1)->inThrow; }, match.maxThrowSeconds + 5));
    EXPECT_GE(Time::TimeSinceStart() - thrownAt, match.maxThrowSeconds);
    EXPECT_EQ(match.ThrownCount(), 1);
    EXPECT_TRUE(log.ContainsSubstring("did not come to rest"));
}

}  // namespace
