#include "screens/WinScreen.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "ui/NavigationManager.h"

void WinScreen::InitArgs::IncludeWinnings(const GameArguments::Winnings* winnings) {
    if (!winnings) return;
    prize = winnings->prize;
    showNextMatchButtons = winnings->showNextMatch;
}

void WinScreen::Show(InitArgs initArgs) {
    args = std::move(initArgs);
    NavigationManager* nav = NavigationManager::instance.get();
    if (!nav) {
        engine::Log::Error("WinScreen: no screen stack in the scene");
        return;
    }
    nav->Push(this, true);
}

void WinScreen::Complete(bool nextMatch) {
    gameObject()->SetActive(false);
    // The callback may show the screen again with new arguments.
    auto onComplete = args.onComplete;
    if (onComplete) onComplete(nextMatch);
}
