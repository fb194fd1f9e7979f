#include "match/GameScreen.h"

#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"

void GameScreen::HideGameControls() {
    if (GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr) ui->HideGameControls();
}

void GameScreen::EndGameWithWinAnimation(EndGameState state) {
    state.showAnimation = true;
    EndGame(state);
}

void GameScreen::EndGameNoAnimation(EndGameState state) {
    state.showAnimation = false;
    EndGame(state);
}
