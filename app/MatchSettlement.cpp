#include "app/MatchSettlement.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "match/MatchController.h"
#include "match/services/MatchParameters.h"
#include "match/MatchUI.h"
#include "match/services/SinglePlayerRewards.h"
#include "platform/Analytics.h"
#include "platform/GameNetwork.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"

namespace app {

using engine::Log;
using GameMode = MatchController::GameMode;

MatchSettlementFlow::Settled MatchSettlement::Settle(MatchController& match) {
    Settled settled;
    auto parameters = MatchController::InitParameters();
    const int h = match.playerScores[0];
    const int o = match.playerScores[1];
    // Only one player scores in a frame, so a match cannot end level.
    const bool won = h >= o;
    if (parameters->eventsDelegate) {
        // The career stage books, pays and shows its own dialog.
        parameters->OnMatchComplete(match, h - o);
        settled.handedToCareer = true;
        return settled;
    }
    const GameMode mode = parameters->gameMode;
    if (mode == GameMode::GameModeTournament) {
        if (Tournament* tournament = parameters->tournament) {
            tournament->AdvanceToNextRound();
            tournament->ReportHumanScore(h, o);
        } else {
            Log::Error("A tournament match without its tournament: no result booked");
        }
    }
    const bool inLeague = mode == GameMode::GameModeLeague;
    if (inLeague) LeagueController::instance().ReportGameScore(h, o);

    QZPlayerSettings& profile = QZPlayerSettings::instance();
    int gamesPlayed = 0;
    {
        PlayerModel& model = profile.Model();
        int& counter = inLeague ? model.leagueGamesPlayed : model.arcadeGamesPlayed;
        gamesPlayed = ++counter;
    }
    profile.Save();
    const bool leagueOver = inLeague && LeagueController::instance().isLeagueOver();

    float experience = 0;
    int coins = 0;
    if (const SinglePlayerRewards* rewards = SinglePlayerRewards::instance()) {
        const int m = static_cast<int>(mode);
        // A win pays; the first arcade and the first league game pay even when lost, so won, their coins
        // come twice.
        const bool firstGame = gamesPlayed == 1 && (inLeague || mode == GameMode::GameModeArcade);
        const int payouts = (won ? 1 : 0) + (firstGame ? 1 : 0);
        if (payouts > 0) {
            experience = rewards->ScoreLookUp(m);
            coins = payouts * rewards->CoinsLookUp(m);
        }
    } else {
        Log::Error("No rewards asset: the match pays nothing");
    }

    Analytics* analytics = Analytics::instance();
    if (leagueOver && analytics) {
        LeagueController& league = LeagueController::instance();
        analytics->ReportLeagueFinish(league.RankForMember(league.HumanPlayer()), league);
    }
    match.ReportGameEnd();
    auto result = MultiplayerGameDone_GameParams::FromMatch(match);
    result.SetWinnings(coins).HidePlayerStars();
    if (MatchUI* hud = match.ui.get()) hud->DisableRematchButtons();
    match.UpdateAchivement(result, won, coins);

    bool showResult = false;
    if (experience > 0) {
        const float levelBefore = profile.LevelProgress();
        const std::string nameBefore = profile.LevelName();
        profile.Model().gamesWon += experience;
        profile.walletManager().AddCurrency(CurrencyType::coins, coins);
        profile.Save();
        if (levelBefore < static_cast<float>(profile.Level()) && analytics)
            analytics->PlayerReachedNewLevel();
        result.SetLevelNames(nameBefore, profile.LevelName()).SetLevels(levelBefore, profile.LevelProgress());
        showResult = true;
        settled.reportScore = true;
    } else {
        // Coins without experience are paid all the same (the result shows them in pass and play), rather
        // than shown and never paid.
        if (coins > 0) {
            Log::Info("Coins paid without experience: " + std::to_string(coins));
            profile.walletManager().AddCurrency(CurrencyType::coins, coins);
        }
        if (mode == GameMode::GameModePassToPlay) {
            const float level = profile.LevelProgress();
            const std::string name = profile.LevelName();
            result.SetLevelNames(name, name).SetLevels(level, level);
            showResult = true;
        }
    }
    // From now on the first thrower is drawn. Set before leaving, which may replace the scene at once.
    profile.Model().shownTutorial = true;
    profile.Save();
    if (showResult) settled.result = std::move(result);
    return settled;
}

void MatchSettlement::ReportScore() {
    Log::Info("score report");
    GameNetwork::instance().reportScore(QZPlayerSettings::instance().Model().score);
}

}  // namespace app
