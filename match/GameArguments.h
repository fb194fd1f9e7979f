#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "profile/SingleCurrencyPrice.h"

namespace OrvaneGames::Bocce::V2 {
class BoccePlayer;
class GameContainer;
}  // namespace OrvaneGames::Bocce::V2
namespace QZBocce {
struct BocceState;
struct PlayerState;
}  // namespace QZBocce
class GameMechanicsUI;
class GameScreen;
class IGameType;
class MatchEndArguments;
class RoomServer;

// The inputs and the result of one match of the action-queue game model. The arguments own the players
// and the game type; whatever else refers to them (turns, players, the container) does so weakly or for
// the length of one action.
class GameArguments {
public:
    using BoccePlayer = OrvaneGames::Bocce::V2::BoccePlayer;

    // What a finished match pays and whether a next match is offered.
    struct Winnings {
        SingleCurrencyPrice prize;
        bool showNextMatch = false;
    };
    using MatchEndDelegate = std::function<Winnings(const MatchEndArguments&)>;

    // Index 0 is the local (or first) player, index 1 the opponent.
    std::vector<std::shared_ptr<BoccePlayer>> players;
    std::shared_ptr<IGameType> gameType;
    // The room client of an online match, a scene object of its own; none for a local game.
    engine::Ref<RoomServer> roomServer;
    int arenaType = 0;
    std::weak_ptr<OrvaneGames::Bocce::V2::GameContainer> gameContainer;
    engine::Ref<GameMechanicsUI> ui;
    engine::Ref<GameScreen> gameScreen;
    // The local player's backend player id.
    std::string playerId;
    std::function<void(GameArguments&)> onMatchStart;
    MatchEndDelegate onMatchEnd;
    std::function<void()> onGameEnded;
    // Offset of this match's court in the scene; positions in messages are relative to it.
    engine::Vector3 worldOffset;

    // The player at the index; none (logged) outside the list.
    std::shared_ptr<BoccePlayer> Player(int index) const;
    // The first player whose id is `id`, or none.
    std::shared_ptr<BoccePlayer> Player(const std::string& id) const;
    // The first player that is not `player`; `player` itself when there is no other.
    std::shared_ptr<BoccePlayer> Other(const BoccePlayer* player) const;
    // The state's started player whose id is that of the player at the index, or null.
    const QZBocce::PlayerState* GetPlayerFromState(const QZBocce::BocceState* state, int index) const;
    int Score(const QZBocce::BocceState* state, int index) const;
};

class MatchEndArguments {
public:
    enum class EndType : int32_t { Won = 0, Lost = 1, Cancel = 2 };

    EndType endType = EndType::Won;
    std::shared_ptr<GameArguments> gameArguments;
};
