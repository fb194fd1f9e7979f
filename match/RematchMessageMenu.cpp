/*
 * Forwards a click to the match, passing true until the opponent has declined a rematch.
 */
#include "match/RematchMessageMenu.h"

#include "match/MatchController.h"

void RematchMessageMenu::Start() {
    match = MatchController::Instance();
}

void RematchMessageMenu::OnRematchClick() {
    if (MatchController* controller = match.get())
        controller->onRematch(!controller->HasOpponentDeclinedRematch());
}
