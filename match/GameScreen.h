#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/GameArguments.h"
#include "ui/UILayer.h"

class ConnectingContainer;
class GameScreenCentralMessage;
class GameScreenMessage;
class GameScreenPlayerDisplay;
class InputControl;
class NavigationManager;
class UIBocceBall;
namespace OrvaneGames::Bocce::V2 {
class BoccePlayer;
class GameContainer;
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

// The screen of the action-queue match, a layer of the menu's screen stack (or shown on its own by a
// bench): builds the match from its arguments, steps the game container after every frame, shows the
// players, the turn notices and the scores, and ends the match through the win screen or at once.
class GameScreen : public UILayer {
public:
    using EndGameState = GameScreen_EndGameState;
    using StartTurnParams = OrvaneGames::Bocce::V2::GameContainer_StartTurnParams;
    using BoccePlayer = OrvaneGames::Bocce::V2::BoccePlayer;

    static constexpr engine::Color kLocalColor{0.1f, 1, 0, 1};
    static constexpr engine::Color kOtherColor{0, 0.6f, 1, 1};

    engine::Ref<InputControl> inputControl;
    std::vector<engine::Ref<GameScreenPlayerDisplay>> playerDisplays;
    engine::Ref<GameScreenCentralMessage> centralMessage;
    std::vector<engine::Ref<GameScreenMessage>> messages;
    engine::Ref<UIBocceBall> bottomBall;
    engine::Ref<ConnectingContainer> connecting;
    std::shared_ptr<GameArguments> ga;
    // The container of the running match; the arguments refer to it weakly.
    std::shared_ptr<OrvaneGames::Bocce::V2::GameContainer> gameContainer;
    // The end the match asked for, once it did.
    std::optional<EndGameState> endGameState;

    void Show(std::shared_ptr<GameArguments> arguments, NavigationManager* navigation);
    void Init(std::shared_ptr<GameArguments> arguments);
    void HideGameControls();
    // The side message of the player (index 0 without one), wrapped into the list; null when there are
    // none.
    GameScreenMessage* MessageDisplay(const BoccePlayer* player) const;
    GameScreenPlayerDisplay* GetPlayerDisplay(const BoccePlayer* player) const;
    void UpdateThrownBalls(const StartTurnParams& turn);
    void UpdateScore(const OrvaneGames::Bocce::V2::CircleRangeMeasure& measure, const StartTurnParams& turn);
    void ButtonCallback_OnPausePressed();
    void EndGameWithWinAnimation(EndGameState state);
    void EndGameNoAnimation(EndGameState state);
    // Books the end (onMatchEnd) before the player is told of it, so that a game closed meanwhile has its
    // coins settled; not before onMatchStart (an end that comes while the match starts waits for it). The
    // EndGame that shows this end does not book it again.
    void BookEnd(const EndGameState& state);
    void EndGame(const EndGameState& state);
    void DoEndGameAndCleanup();
    void OnWinScreenComplete(bool nextMatch, const EndGameState& state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool started_ = false;
    // BookEnd has booked the end (its winnings kept for EndGame), or will once the match has started.
    bool endBooked_ = false;
    bool endPending_ = false;
    std::optional<GameArguments::Winnings> bookedWinnings_;

    std::optional<GameArguments::Winnings> Settle(const EndGameState& state);

    static engine::Color ColorFor(int playerIndex);
    // Down to the online room-select layer (MultiplayerRoomSelect), else the career layer; nothing without
    // either.
    static void PopToMenuLayer(bool activate);
};
