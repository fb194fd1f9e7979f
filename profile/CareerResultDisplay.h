#pragma once
#include <string>

#include "foundation/Services.h"

class MatchController;

// What a career match's result dialog shows.
struct CareerResult {
    std::string title;
    std::string subtitle;
    std::string text;
    int activeStars = 0;
    int coins = 0;
    int newStars = 0;
};

// Shows the result of a career match, which the career stage has booked, over the match it ended: the
// match's career dialog (match/CareerWinDialog.h).
class CareerResultDisplay {
public:
    static constexpr const char* kServiceName = "CareerResultDisplay";

    virtual ~CareerResultDisplay() = default;
    virtual void Show(MatchController& match, const CareerResult& result) = 0;
};
BOCCE_SERVICE(CareerResultDisplay);
