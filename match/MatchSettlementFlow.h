#pragma once
#include <optional>

#include "foundation/Services.h"
#include "match/services/MultiplayerGameDoneParams.h"

class MatchController;

// How a won classic match is booked and paid. The career stage, the league and the tournament, the
// profile's counters and rewards, the analytics and the story mission belong to the game above the
// match; the game's start-up installs the steps (MatchController::OnGameWon calls them).
class MatchSettlementFlow {
public:
    static constexpr const char* kServiceName = "MatchSettlementFlow";

    // What is left to the controller once the match is booked and paid.
    struct Settled {
        // The match's career stage took it over: it books, pays and opens its own dialog.
        bool handedToCareer = false;
        // The result screen to show before the menu; none: back to the menu at once.
        std::optional<MultiplayerGameDone_GameParams> result;
        // Experience was paid: the profile's score goes to the game service once the result shows.
        bool reportScore = false;
    };

    virtual ~MatchSettlementFlow() = default;
    // Every step of the settlement before the result screen, in order: the career hand-over, or the
    // tournament and league results, the counters, the rewards, the game-end reports, the story mission,
    // the payment and the tutorial flag.
    virtual Settled Settle(MatchController& match) = 0;
    // Reports the profile's score to the platform game service.
    virtual void ReportScore() = 0;
};
BOCCE_SERVICE(MatchSettlementFlow);
