#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "match/GameArguments.h"
#include "online/QZBoccePlayer.h"
#include "profile/SingleCurrencyPrice.h"
#include "ui/UILayer.h"

class GameMechanicsUI;

// The result screen of an action-queue match: the players, the winner and the prize, with a button to
// continue and one for the next match.
class WinScreen : public UILayer {
public:
    struct PlayerDef {
        QZBoccePlayer::PlayerData profile;
    };

    struct InitArgs {
        SingleCurrencyPrice prize;
        bool hasWinner = false;
        int winnerIndex = 0;
        std::vector<PlayerDef> players;
        // Told whether the next match is wanted.
        std::function<void(bool)> onComplete;
        bool showNextMatchButtons = false;
        engine::Ref<GameMechanicsUI> ui;

        // Takes the prize and the next-match offer of the winnings; nothing without winnings.
        void IncludeWinnings(const GameArguments::Winnings* winnings);
    };

    InitArgs args;

    // Keeps the arguments and pushes the screen on the scene's screen stack.
    void Show(InitArgs initArgs);
    // The tap-to-continue and next-match buttons: the screen hides and reports the choice.
    void OnContinue() { Complete(false); }
    void OnNextMatch() { Complete(true); }

private:
    void Complete(bool nextMatch);
};
