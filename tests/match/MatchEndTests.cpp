// The end of a classic match: what it books and pays, and where it goes next.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "match/HumanPlayer.h"
#include "match/services/MatchEventsDelegate.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "match/services/SinglePlayerRewards.h"
#include "platform/Analytics.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"
#include "profile/TournamentController.h"
#include "tests/match/MatchEndFixture.h"

using namespace engine;
using namespace matchtest;

namespace {

class RecordingStage : public MatchEventsDelegate {
public:
    std::vector<int> completed;
    void StartMatch(MatchController&) override {}
    void MatchComplete(MatchController&, int difference) override { completed.push_back(difference); }
};

// What each kind of match books and pays when it ends with the score given, for the counters it starts
// from: the first arcade and the first league game pay even when lost (a won one pays its coins twice),
// a tournament never gets the first-game payment, a career match is left to its stage, and only a match
// that paid experience, or pass and play, shows the result screen. Read back from the saved profile.
TEST_F(MatchEndTest, EachKindOfMatchBooksAndPaysAsItEnded) {
    struct Case {
        const char* name;
        GameMode mode;
        int arcadeBefore, leagueBefore;
        int mine, theirs;
        int coins;
        float experience;
        int arcadeAfter, leagueAfter;
        bool resultScreen;
        Rewards rewards = {};  // none: the default table
    };
    const Case cases[] = {
        {"won first arcade", GameMode::GameModeArcade, 0, 0, 3, 1, 50, 1, 1, 0, true},
        {"lost first arcade", GameMode::GameModeArcade, 0, 0, 1, 3, 25, 1, 1, 0, true},
        {"lost later arcade", GameMode::GameModeArcade, 4, 0, 1, 3, 0, 0, 5, 0, false},
        {"won later arcade", GameMode::GameModeArcade, 4, 0, 3, 2, 25, 1, 5, 0, true},
        {"lost first league", GameMode::GameModeLeague, 0, 0, 0, 3, 40, 1.5f, 0, 1, true},
        {"lost second league", GameMode::GameModeLeague, 0, 1, 0, 3, 0, 0, 0, 2, false},
        {"lost tournament as the first arcade counter", GameMode::GameModeTournament, 0, 0, 1, 3, 0, 0, 1, 0,
         false},
        {"won tournament", GameMode::GameModeTournament, 0, 2, 3, 1, 60, 2, 1, 2, true},
        {"pass and play", GameMode::GameModePassToPlay, 0, 0, 3, 1, 0, 0, 1, 0, true},
        // Coins without experience are paid, shown only where a result screen comes anyway.
        {"coins only, arcade", GameMode::GameModeArcade, 2, 0, 3, 1, 30, 0, 3, 0, false, {{0, 0, 30}}},
        {"coins only, pass and play",
         GameMode::GameModePassToPlay,
         0,
         0,
         3,
         1,
         15,
         0,
         1,
         0,
         true,
         {{1, 0, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseRewards(c.rewards.empty() ? DefaultRewards() : c.rewards);
        ResetProfile(c.arcadeBefore, c.leagueBefore);
        auto settings = MakeSettings(c.mode, 3);
        Tournament* tournament = nullptr;
        if (c.mode == GameMode::GameModeTournament) {
            tournament = &TournamentController::instance().TournamentForType(
                TournamentController::Tournaments::Friendly);
            tournament->CreateTournament();
            ASSERT_TRUE(settings->SetTournament(tournament));
        }
        EndMatch(settings, c.mine, c.theirs);

        EXPECT_EQ(ResultShown(), c.resultScreen);
        if (c.resultScreen) {
            EXPECT_EQ(ResultScreen()->winLabel->text(), std::to_string(c.coins));
            EXPECT_EQ(ResultScreen()->p.prevLevel<ResultScreen()->p.currentLevel, c.experience> 0);
        } else {
            EXPECT_TRUE(StepUntil([&] { return !InMatchScene(); }, 2)) << "no way back to the menu";
        }
        if (tournament) {
            EXPECT_EQ(tournament->CurrentRound(), 1);
        }
        QZPlayerSettings::instance().ReloadModel();
        const PlayerModel& saved = Profile();
        EXPECT_EQ(saved.coins, c.coins);
        EXPECT_FLOAT_EQ(saved.gamesWon, c.experience);
        EXPECT_EQ(saved.arcadeGamesPlayed, c.arcadeAfter);
        EXPECT_EQ(saved.leagueGamesPlayed, c.leagueAfter);
        EXPECT_TRUE(saved.shownTutorial);
        EXPECT_EQ(log.ContainsSubstring("score report"), c.experience > 0);
        log.Clear();
    }

    // A career match only hands the score difference to its stage.
    ResetProfile(0, 0);
    RecordingStage stage;
    auto career = MakeSettings(GameMode::GameModeArcade, 3);
    career->eventsDelegate = &stage;
    EndMatch(career, 3, 1);
    controller()->OnGameWon();  // a second report changes nothing
    EXPECT_EQ(stage.completed, (std::vector<int>{2}));
    EXPECT_FALSE(ResultShown());
    QZPlayerSettings::instance().ReloadModel();
    EXPECT_EQ(Profile().arcadeGamesPlayed, 0);
    EXPECT_EQ(Profile().coins, 0);
    EXPECT_FALSE(Profile().shownTutorial);
    EXPECT_FALSE(log.ContainsSubstring("Active Achivement"));
}

// A new level is reported when the whole level after the payment exceeds the level progress before it.
TEST_F(MatchEndTest, ANewLevelIsReportedOnlyWhenTheWholeLevelGrows) {
    std::vector<std::string> events;
    Analytics::instance()->onDesignEvent.Add(
        [&](const std::string& name, std::optional<float>) { events.push_back(name); });
    struct Case {
        float gamesWon, experience;  // level 3 starts at 6 games won, level 4 at 10
        float before, after;
        bool reported;
    };
    for (Case c : {Case{9.6f, 0.4f, 3.9f, 4.0f, true}, Case{6.8f, 2.4f, 3.2f, 3.8f, false}}) {
        SCOPED_TRACE(c.before);
        UseRewards({{0, c.experience, 10}});
        ResetProfile(3, 0);
        Profile().gamesWon = c.gamesWon;
        events.clear();
        EndMatch(MakeSettings(GameMode::GameModeArcade, 3), 3, 0);
        ASSERT_TRUE(ResultShown());
        EXPECT_NEAR(ResultScreen()->p.prevLevel, c.before, 1e-4f);
        EXPECT_NEAR(ResultScreen()->p.currentLevel, c.after, 1e-4f);
        bool reported = false;
        for (const std::string& e : events) reported |= e.rfind("User:Share:Level:", 0) == 0;
        EXPECT_EQ(reported, c.reported);
    }
}

// Against the computer, to the end: the result text, the result screen until its prompt is tapped, then
// the menu with game time running and the match booked in the saved profile.
TEST_F(MatchEndTest, AMatchAgainstTheComputerShowsTheResultScreenThenTheMenu) {
    Load(MakeSettings(GameMode::GameModeArcade, 3));
    ASSERT_TRUE(PlayByTouch(AimShort(), 300, true)) << "the match did not end";
    ASSERT_TRUE(ContinuePrompt()) << "no result screen";
    const int mine = controller()->playerScores[0];
    EXPECT_EQ(texts.back(), mine >= 3 ? "You Win!" : "You Lose!");
    EXPECT_TRUE(log.Contains("score report"));
    EXPECT_FALSE(log.Contains("Done"));
    // The story's first mission heard of the game and shows on the screen.
    EXPECT_TRUE(log.ContainsSubstring("Active Achivement "));
    EXPECT_TRUE(log.ContainsSubstring("Prev progress "));
    EXPECT_FALSE(ResultScreen()->missionTitle->text().empty());

    InputCamera::Tap(ContinuePrompt());
    EXPECT_TRUE(log.Contains("Done"));
    EXPECT_FALSE(ResultShown());
    ASSERT_TRUE(StepUntil([&] { return !InMatchScene(); }, 2));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NewMenuScene");
    EXPECT_EQ(Time::TimeScale(), 1);
    QZPlayerSettings::instance().ReloadModel();
    EXPECT_EQ(Profile().arcadeGamesPlayed, 1);
    EXPECT_TRUE(Profile().shownTutorial);
    EXPECT_EQ(Profile().coins, mine >= 3 ? 50 : 25);
    EXPECT_FLOAT_EQ(Profile().gamesWon, 1);
}

}  // namespace
