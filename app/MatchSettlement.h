#pragma once
#include "match/MatchSettlementFlow.h"

namespace app {

// The settlement of a won classic match: a career match goes to its stage; otherwise the tournament and
// league results, the profile's game counters, the rewards of the mode, the league-finish and game-end
// reports, the story mission, the payment of experience and coins, and the tutorial flag.
class MatchSettlement : public MatchSettlementFlow {
public:
    Settled Settle(MatchController& match) override;
    void ReportScore() override;
};

}  // namespace app
