/*
 * Finds a match's players by index, by id or as the other side, and links them to the records of a
 * game state. The link goes through the player id, so the order of the state's list does not
 * matter.
 */
#include "match/GameArguments.h"

#include "engine/core/Log.h"
#include "match/BoccePlayer.h"
#include "online/records/QZBocceRecords.h"

std::shared_ptr<GameArguments::BoccePlayer> GameArguments::Player(int index) const {
    if (index < 0 || index >= static_cast<int>(players.size())) {
        engine::Log::Warning("No player at index " + std::to_string(index) + " of " +
                             std::to_string(players.size()));
        return nullptr;
    }
    return players[static_cast<size_t>(index)];
}

std::shared_ptr<GameArguments::BoccePlayer> GameArguments::Player(const std::string& id) const {
    for (const auto& player : players)
        if (player && player->data.playerId == id) return player;
    return nullptr;
}

// With players A and B, Other(A) is B; with A alone it is A. The second pass turns the raw pointer
// into the list's shared pointer, and an empty list gives null.
std::shared_ptr<GameArguments::BoccePlayer> GameArguments::Other(const BoccePlayer* player) const {
    for (const auto& other : players)
        if (other.get() != player) return other;
    for (const auto& same : players)
        if (same.get() == player) return same;
    return nullptr;
}

const QZBocce::PlayerState* GameArguments::GetPlayerFromState(const QZBocce::BocceState* state,
                                                              int index) const {
    if (!state) return nullptr;
    std::shared_ptr<BoccePlayer> player = Player(index);
    if (!player) return nullptr;
    // The result points into the state's own list, so it is valid only while that state lives and
    // the list is unchanged.
    for (const auto& started : state->StartedPlayers)
        if (started.PlayerId == player->data.playerId) return &started;
    return nullptr;
}

// A 0 can also mean that the state, the player or its record was not found.
int GameArguments::Score(const QZBocce::BocceState* state, int index) const {
    const QZBocce::PlayerState* started = GetPlayerFromState(state, index);
    return started ? started->Score : 0;
}
