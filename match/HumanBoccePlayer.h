#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "match/ArrowController.h"
#include "match/BoccePlayer.h"
#include "online/records/QZBocceRecords.h"

namespace OrvaneGames::Bocce::V2 {

// The local player of the action-queue match: aims by dragging a finger over the court, the aim point a
// tenth of the screen height beyond the finger as seen from the arrow's origin, and throws by lifting it.
// Lifting with no power cancels; the player aims again. Its aim is also sampled for the online opponent.
class HumanBoccePlayer : public BoccePlayer {
public:
    struct TurnState {
        // Seconds since the turn began, summed from frame times.
        float turnTime = 0;
        bool isMousePressed = false;
        // Pixels.
        engine::Vector3 lastMouseScreenPosition;
        ArrowController::ArrowParams arrowParams = ArrowController::ArrowParams::Default();
    };

    engine::Routine action;
    TurnState turnState;
    StartTurnArguments turn;

    bool isInTurn() const { return turn.isTurnStarted && !turn.isTurnComplete; }

    void StartTurn(const StartTurnArguments& arguments) override;
    void EndTurn() override;
    void Update() override;
    QZBocce::PlayerControl GetPlayerControl() const;

private:
    engine::Routine DoTurn();
};

}  // namespace OrvaneGames::Bocce::V2
