#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "ui/UILayer.h"

class GameArguments;
class InputControl;
namespace OrvaneGames::Bocce::V2 {
struct CircleRangeMeasure;
struct GameContainer_StartTurnParams;
}  // namespace OrvaneGames::Bocce::V2

// How a match ends.
struct GameScreen_EndGameState {
    bool hasWinner = false;
    int winnerIndex = 0;
    // A QZBocce WinReasonEnum value.
    int winReason = 0;
    std::function<void()> onGameEnded;
    int p1Score = 0;
    int p2Score = 0;
    bool showAnimation = false;
};

// The screen of the action-queue match. So far it holds what the match model reads and calls: the touch
// tracker of the local player, the arguments of the running match, and the controls it hides; its
// displays and its end of the match come with the screen itself.
class GameScreen : public UILayer {
public:
    using EndGameState = GameScreen_EndGameState;
    using StartTurnParams = OrvaneGames::Bocce::V2::GameContainer_StartTurnParams;

    engine::Ref<InputControl> inputControl;
    std::shared_ptr<GameArguments> ga;
    // The end the match asked for, once it did.
    std::optional<EndGameState> endGameState;

    // Hides the court's area marker and aiming arrow.
    void HideGameControls();
    void UpdateThrownBalls(const StartTurnParams& /*turn*/) {}
    void UpdateScore(const OrvaneGames::Bocce::V2::CircleRangeMeasure& /*measure*/,
                     const StartTurnParams& /*turn*/) {}
    void EndGameWithWinAnimation(EndGameState state);
    void EndGameNoAnimation(EndGameState state);

protected:
    virtual void EndGame(const EndGameState& state) { endGameState = state; }
};
