#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class InputControl;
class MatchController;
class UIBocceBall;

// The head-up display of the classic match: the centre text, the touch surface the human player aims on,
// the ball icon at the foot of the screen and the pause events. The score boards, the pause dialog and
// the result screens are still to come; the calls that will drive them are here already.
class MatchUI : public engine::Component {
public:
    using OnCompleteDelegate = engine::Delegate<void()>;
    using OnFinishDelegate = std::function<void()>;

    // Raised when the pause dialog opens and after it closes.
    OnCompleteDelegate onPause;
    OnCompleteDelegate onResume;
    OnCompleteDelegate onRateComplete;
    engine::Ref<InputControl> input;
    engine::Ref<engine::SceneObject> messagePanel;
    engine::Ref<engine::Label> messageLabel;
    engine::Ref<UIBocceBall> bottomBocceBall;
    engine::Ref<MatchController> match;

    void Init(MatchController& match, engine::Color player1, engine::Color player2, int pointsToWin);
    void SetActivePlayer(int player);
    // Hides that ball icon of the player's board.
    void SetBallsCount(int player, int icon);
    void ResetBalls();
    // The score and up to `pending` points of the frame.
    void SetScores(int player, int score, int pending);
    // Shows the text in the centre for 1.9 s of game time, then calls `onDone`.
    void showText(const std::string& text, OnFinishDelegate onDone);

private:
    engine::Routine ShowText(std::string text, OnFinishDelegate onDone);
};
