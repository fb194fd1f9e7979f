/*
 * Keeps one timestamped entry per online opponent in a save file and tells whether that opponent
 * was met within a given time. Init has to load the model before OnGamePlayed records a game,
 * which drops old entries, updates or appends the opponent's entry and saves.
 */
#include "profile/PlayedGamesManager.h"

#include "engine/core/Clock.h"

void PlayedGamesManager::Init() {
    model = file.LoadOrCreate<PlayedGamesTracker>();
}

void PlayedGamesManager::Save() {
    file.Save(model);
}

bool PlayedGamesManager::IsTimeOk(TimeSpan maxTimeBeforePlayed, const PlayedGame& game) {
    // The comparison is strict: with a limit of 24 hours, a game exactly 24 hours old no longer
    // counts.
    return TickTime::Add(game.timePlayed, maxTimeBeforePlayed.count()) > engine::Clock::UtcNowTicks();
}

bool PlayedGamesManager::IsGamePlayed(const std::string& playerId, TimeSpan maxTimeBeforePlayed) const {
    if (!model.playedGames) return false;
    for (const PlayedGame& game : *model.playedGames)
        if (game.opponentId && *game.opponentId == playerId) return IsTimeOk(maxTimeBeforePlayed, game);
    return false;
}

PlayedGamesManager::PlayedGame* PlayedGamesManager::GetGameForOpponentId(const std::string& opponentId) {
    if (opponentId.empty() || !model.playedGames) return nullptr;
    for (PlayedGame& game : *model.playedGames)
        if (game.opponentId && *game.opponentId == opponentId) return &game;
    return nullptr;
}

void PlayedGamesManager::RemoveStaleGames(TimeSpan minTimeBeforeStale) {
    if (!model.playedGames) return;
    std::erase_if(*model.playedGames, [minTimeBeforeStale](const PlayedGame& game) {
        return !IsTimeOk(minTimeBeforeStale, game);
    });
}

void PlayedGamesManager::OnGamePlayed(const std::string& opponentId, int room) {
    if (opponentId.empty()) return;
    // Stale entries go before the lookup, since erasing moves elements and would invalidate the
    // pointer fetched below.
    RemoveStaleGames(TimeSpanTillResetPlayedGame());
    PlayedGame* game = GetGameForOpponentId(opponentId);
    if (!game) {
        if (!model.playedGames) model.playedGames = std::vector<PlayedGame>{};
        game = &model.playedGames->emplace_back();
    }
    game->opponentId = opponentId;
    game->room = room;
    game->timePlayed = engine::Clock::UtcNowTicks();
    Save();
}
