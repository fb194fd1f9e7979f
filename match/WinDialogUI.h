#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

// A plain result dialog: score, coins, level progress and a text. Only MatchUI::showWinDialog opens it,
// which nothing calls; a scene binds its buttons.
class WinDialogUI : public engine::Component {
public:
    using OnFinishDelegate = engine::Delegate<void()>;

    engine::Ref<engine::Label> scoreText;
    engine::Ref<engine::Label> coinsText;
    engine::Ref<engine::Label> ranksText;
    engine::Ref<engine::Label> bodyText;
    engine::Ref<engine::SceneObject> window;
    // Raised by the OK button.
    OnFinishDelegate onFinish;

    // Shows the window. `onDone`, when given, is called by the OK button; each showing keeps its own, in
    // place of the one before.
    void showWinDialog(const std::string& text, int score, int coins, float levelBefore, float levelAfter,
                       std::function<void()> onDone);
    void hideWinDialog();
    void OnOk();
    void OnCancel() {}

private:
    std::function<void()> completion_;
};
