#pragma once
#include "profile/SingleCurrencyPrice.h"

// The inputs and the result of one match of the action-queue game model.
class GameArguments {
public:
    // What a finished match pays and whether a next match is offered.
    struct Winnings {
        SingleCurrencyPrice prize;
        bool showNextMatch = false;
    };
};
