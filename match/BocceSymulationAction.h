#pragma once
#include <functional>
#include <memory>
#include <string>

#include "match/Action.h"
#include "match/BoccePlayer.h"

class GameArguments;

namespace OrvaneGames::Bocce::V2 {

class BocceSymulationAction;

struct BocceSymulationAction_SymulationParams {
    BoccePlayer::TurnCompleteArguments turn;
    std::shared_ptr<GameArguments> gameArguments;
    // Online only.
    std::string turnId;
    std::string symId;
    std::function<void(BocceSymulationAction&)> onComplete;
    bool showClosestBallOnly = false;
    bool stopTargetBallFromBeingDestroyed = false;

    bool IsAllBallsThrown() const;
};

// Launches the thrown ball and rolls every ball until all are stopped or destroyed, keeping the scoring
// display current and the camera behind the ball; then freezes them all and calls its completion.
class BocceSymulationAction : public RoutineAction {
public:
    using SymulationParams = BocceSymulationAction_SymulationParams;

    SymulationParams symParams;
    // Game time after which balls that have not come to rest are stopped where they are, as the classic
    // match does with its throws: a simulation always ends.
    float maxSymulationSeconds = 10;

    void Init(SymulationParams params);
    const std::shared_ptr<GameArguments>& gameArguments() const { return symParams.gameArguments; }
    const BoccePlayer::TurnCompleteArguments& turn() const { return symParams.turn; }
    const std::string& symId() const { return symParams.symId; }
    const std::string& turnId() const { return symParams.turnId; }

protected:
    engine::Routine CreateRoutine() override;

private:
    engine::Routine Symulate();
    void Finish();
};

}  // namespace OrvaneGames::Bocce::V2
