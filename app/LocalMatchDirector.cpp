/*
 * Polls the game screen each frame instead of waiting to be told of the end, and latches leaving_
 * so that ReturnToMenu is called a single time however many updates follow.
 */
#include "app/LocalMatchDirector.h"

#include "engine/core/SceneObject.h"
#include "match/GameScreen.h"
#include "screens/DoubleScreen.h"
#include "screens/WinScreen.h"
#include "ui/ScreenNavigation.h"

namespace app {

void LocalMatchDirector::Start() {
    if (DoubleScreen* screen = bench.get()) screen->PlayLocalMatch();
}

void LocalMatchDirector::Update() {
    const GameScreen* screen = gameScreen.get();
    if (leaving_ || !screen || !screen->endGameState) return;
    const WinScreen* win = winScreen.get();
    if (win && win->gameObject()->activeInHierarchy()) return;
    leaving_ = true;
    ScreenNavigation::ReturnToMenu();
}

}  // namespace app
