#pragma once
#include "engine/core/Component.h"

// Shows the menu's daily prize again when the application comes back from the background with a prize
// due, unless the start-up is still under way or the prize is on the stack already.
class DailyPrizeLoader : public engine::Component {
protected:
    void OnApplicationPause(bool paused) override;
};
