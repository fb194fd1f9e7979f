/*
 * Fills and opens a result window and reports its OK button to the onFinish listeners first, then
 * to the one callback of the current showing. OnOk leaves the window open; closing it takes
 * hideWinDialog.
 */
#include "match/WinDialogUI.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/QZDebug.h"

void WinDialogUI::showWinDialog(const std::string& text, int score, int coins, float levelBefore,
                                float levelAfter, std::function<void()> onDone) {
    if (scoreText) scoreText->SetText("Score: " + std::to_string(score));
    if (coinsText) coinsText->SetText("Coins: " + std::to_string(coins));
    if (ranksText)
        ranksText->SetText("Level progress: " + QZDebug::FloatText(levelBefore) + " -> " +
                           QZDebug::FloatText(levelAfter));
    if (bodyText) bodyText->SetText(text);
    if (window) window->SetActive(true);
    // One completion per showing: the completions of earlier showings must not run again.
    completion_ = std::move(onDone);
}

void WinDialogUI::hideWinDialog() {
    if (window) window->SetActive(false);
}

void WinDialogUI::OnOk() {
    if (!onFinish.Empty()) onFinish.Invoke();
    // The callback is taken out before it runs, so a second press does not repeat it and a new
    // showing from inside it keeps its own.
    if (auto done = std::exchange(completion_, nullptr)) done();
}
