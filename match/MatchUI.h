#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/services/RematchStatus.h"
#include "profile/BocceShopConfig.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

class CareerWinDialog;
class DisconnectMessageController;
class InputControl;
class MatchController;
class MessageDisplay;
class MessageMenu;
class MultiplayerGameDone;
class UIBocceBall;
class UIPlayerScoreBoard;
class WinDialogUI;

// The head-up display of the classic match: two score boards (name, flag, ball icons, point strip and turn
// timer per player), the centre text, the touch surface the human player aims on, the ball icon at the
// foot of the screen, the pause button with its pause dialog, the result screens of the match's end, and the
// displays only the legacy online match drives (message bubbles, level badges, the disconnect countdown,
// the server buttons).
class MatchUI : public engine::Component {
public:
    using OnCompleteDelegate = engine::Delegate<void()>;
    using OnFinishDelegate = std::function<void()>;

    // One board per player: index 0 is player 1 (the human, or the first person in pass and play).
    struct PlayerScoreBoards {
        std::vector<engine::Ref<UIPlayerScoreBoard>> scoreBoards;
    };

    // Raised when the pause dialog opens and after it closes, whatever the answer.
    OnCompleteDelegate onPause;
    OnCompleteDelegate onResume;
    // Never raised here.
    OnCompleteDelegate onRateComplete;
    engine::Ref<InputControl> input;
    // Its being active also lets the back key open the pause dialog.
    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::SceneObject> waitingForOpponentToStartMessage;
    engine::Ref<engine::SceneObject> messagePanel;
    engine::Ref<engine::Label> messageLabel;
    engine::Ref<engine::Sprite> messageBck;
    // Opened by the career stage after a career match.
    engine::Ref<CareerWinDialog> careerWinDialog;
    // Several pairs may show the same match (one per screen layout).
    std::vector<PlayerScoreBoards> scoreBoards;
    // The result screen of every other classic match.
    engine::Ref<MultiplayerGameDone> gameDone;
    engine::Ref<UIBocceBall> bottomBocceBall;
    // Opened only through showWinDialog.
    engine::Ref<WinDialogUI> winDialog;
    engine::Ref<MessageDisplay> opponentDisplay;
    engine::Ref<engine::SceneObject> opponentMessageButton;
    engine::Ref<MessageDisplay> playerDisplay;
    engine::Ref<MessageDisplay> rematchPlayerBubble;
    engine::Ref<MessageDisplay> rematchOpponentBubble;
    engine::Ref<engine::Sprite> playerStar;
    engine::Ref<engine::Label> playerStarLabel;
    engine::Ref<engine::Sprite> opponentStar;
    engine::Ref<engine::Label> opponentStarLabel;
    // The quick-message menu, which its button opens.
    engine::Ref<MessageMenu> msgMenu;
    bool msgMenuOpen = false;
    // A one-shot tap callback; nothing arms it here.
    bool waitForMouseDown = false;
    OnFinishDelegate onWaitForMouseDown;
    engine::Ref<DisconnectMessageController> disconnectMsg;
    float progressTime = 0;
    float progressDuration = 0;
    float progressStartVal = 0;
    float progressEndVal = 0;
    bool inProgressAnimation = false;
    engine::Ref<MatchController> match;
    std::function<void()> onStartServer;
    std::function<void()> onStopServer;

    // Once per match: colours, names, flags, balls and the point target of every board.
    void Init(MatchController& match, engine::Color player1, engine::Color player2, int pointsToWin);
    void SetOpponentBocce(const BocceShopConfig::BocceConfig* ball);

    // First pair only: that board active, the other inactive.
    void SetActivePlayer(int player);
    // Hides that ball icon of the player's board.
    void SetBallsCount(int player, int icon);
    void ResetBalls();
    // The score and up to `pending` points of the frame.
    void SetScores(int player, int score, int pending);
    // First pair only.
    void SetTimer(float secondsLeft, float turnLength, int player);
    void stopTimer(int player);

    // Shows the text in the centre for 1.9 s of game time, then calls `onDone` (when given). A later text
    // does not cancel an earlier one's routine.
    void showText(const std::string& text, OnFinishDelegate onDone);

    void SetPauseActive(bool active);
    // Opens the pause dialog, unless the match is won or disconnected.
    void showPauseMenu();
    // The pause dialog's answer: false (the second button) forfeits the match and leaves.
    void OnPauseMenu(bool success);
    void animateProgress(float duration, float startValue, float endValue);
    // Forwards to the simple result dialog; nothing calls it.
    void showWinDialog(const std::string& text, int score, int coins, float levelBefore, float levelAfter,
                       std::function<void()> onDone);

    // The result screen's rematch controls.
    void UpdateRematchButton(RematchStatus status);
    void DisableRematchButtons();
    void DisableRematchOnly();
    void RematchSent();

    void MessageFromOpponent(const std::string& text);
    void MessageToOpponent(const std::string& text);
    void RematchMessageFromOpponent(const std::string& text);
    void RematchMessageToOpponent(const std::string& text);
    void OnMessagesOpen();
    void OnMessagesClosed();
    void MessageWasFavourited();

    void UpdateDisconnect(float secondsLeft);
    void DeactivateDisconnect();
    void StartServer();
    void StopServer();

    // The boards of one pair (0 or 1 for the player), or null.
    UIPlayerScoreBoard* Board(int pair, int player) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class Fn>
    void ForEachBoard(int player, Fn&& fn) const;
    bool IsMatchWon() const;
    engine::Routine ShowText(std::string text, OnFinishDelegate onDone);
};
