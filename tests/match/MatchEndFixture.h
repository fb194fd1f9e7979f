#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "match/BallBase.h"
#include "match/HumanPlayer.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "match/services/SinglePlayerRewards.h"
#include "profile/QZPlayerSettings.h"
#include "tests/match/MatchTestSupport.h"

namespace matchtest {

// The match scene with a rewards table of the test's own and a profile reset at will.
class MatchEndTest : public MatchSceneTest {
protected:
    using Rewards = std::vector<SinglePlayerRewards::RoomRewards>;

    void SetUp() override {
        MatchSceneTest::SetUp();
        UseRewards(DefaultRewards());
    }

    // Experience and coins of arcade, pass and play, league and tournament.
    static Rewards DefaultRewards() { return {{0, 1, 25}, {1, 0, 0}, {2, 1.5f, 40}, {3, 2, 60}}; }
    static void UseRewards(Rewards entries) {
        auto rewards = std::make_unique<SinglePlayerRewards>();
        rewards->roomRewards = std::move(entries);
        SinglePlayerRewards::SetInstanceForTests(std::move(rewards));
    }
    static PlayerModel& Profile() { return QZPlayerSettings::instance().Model(); }
    // No coins, experience or finished match; the game counters as given. Saved.
    static void ResetProfile(int arcadeGames, int leagueGames) {
        PlayerModel& model = Profile();
        model.coins = 0;
        model.gamesWon = 0;
        model.shownTutorial = false;
        model.arcadeGamesPlayed = arcadeGames;
        model.leagueGamesPlayed = leagueGames;
        QZPlayerSettings::instance().Save();
    }

    MultiplayerGameDone* ResultScreen() const { return hud() ? hud()->gameDone.get() : nullptr; }
    bool ResultShown() const {
        const MultiplayerGameDone* screen = ResultScreen();
        return screen && screen->gameObject()->activeInHierarchy();
    }

    // Loads the match, lets it start, and ends it at once with that score.
    void EndMatch(Settings settings, int mine, int theirs) {
        Load(std::move(settings));
        Step();
        controller()->playerScores = {mine, theirs};
        controller()->OnGameWon();
    }

    // The jack to the middle, every ball a little short of it.
    std::function<engine::Vector3(const HumanPlayer&)> AimShort() {
        return [this](const HumanPlayer& player) {
            return player.ball->isJack() ? engine::Vector3(0, 0, -3)
                                         : controller()->GetJackPosition() + engine::Vector3(0, 0, 0.6f);
        };
    }
};

}  // namespace matchtest
