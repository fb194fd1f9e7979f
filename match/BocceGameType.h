#pragma once
#include <memory>
#include <string>

#include "match/BoccePlayer.h"
#include "match/IGameType.h"
#include "match/PlayerSet.h"
#include "online/records/QZBocceRecords.h"

namespace OrvaneGames::Bocce::V2 {
class BocceSymulationAction;
}

// The rules of a match of two people on one device: keeps the match state itself and decides who throws
// next (the player not nearest to the target ball, until one has no balls left), when a frame ends and
// what it scores. A throw that takes the target ball off the court is undone. The first to reach
// `scoreToWin` wins the match.
class BocceGameType : public IGameType {
public:
    using BoccePlayer = OrvaneGames::Bocce::V2::BoccePlayer;

    // The state of the match as the match server would keep it; `stateCode`, the ids and the turn number
    // beside it are the rest of that state the local game uses.
    enum class StateCode { PlayerTurn = 1, SymulationStart = 2 };

    std::weak_ptr<GameArguments> ga;
    QZBocce::BocceState state;
    StateCode stateCode = StateCode::PlayerTurn;
    std::string turnId;
    std::string symId;
    int turnNumber = 0;
    int scoreToWin = 3;
    int ballsEachPlayerHas = 4;
    OrvaneGames::Bocce::V2::PlayerSet playerSet;

    static constexpr const char* kExitHeader = "Exit Game";
    static constexpr const char* kExitText = "Exit game and lose progress?";
    static constexpr const char* kStay = "Stay";
    static constexpr const char* kExit = "Exit";

    void Init(const std::shared_ptr<GameArguments>& arguments) override { ga = arguments; }
    void StartGame() override;
    void Update() override {}
    void OnFocusChange(bool /*focus*/) override {}
    void OnButtonCallback_PlayerWantsToExit() override;
    void OnTurnComplete(const BoccePlayer::TurnCompleteArguments& result);
    void OnSymulationComplete(OrvaneGames::Bocce::V2::BocceSymulationAction& action);

private:
    void StartTurn(const std::shared_ptr<BoccePlayer>& player, bool isTargetBall);
    void NewTurnId();
};
