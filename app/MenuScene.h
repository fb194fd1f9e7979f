#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match/MatchParameters.h"

namespace app {

// A match the menu offers: the caption of its button and the settings it starts with.
struct MatchChoice {
    std::string caption;
    std::shared_ptr<MatchController::MatchParameters> (*settings)();
};

// The matches that can be played so far: against the computer at each difficulty, and pass and play.
const std::vector<MatchChoice>& MatchChoices();

// The menu scene "NewMenuScene" until the menu screens exist: the menu's start-up stack whose start layer
// "Start" has a button for each match choice, which loads the match scene with its settings.
void BuildMenuScene();

}  // namespace app
