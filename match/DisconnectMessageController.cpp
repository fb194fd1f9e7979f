/*
 * Shows a countdown in a label as whole seconds with the fraction dropped, so 9.9 reads 0:09.
 */
#include "match/DisconnectMessageController.h"

#include <algorithm>

#include "engine/ui/Label.h"

std::string DisconnectMessageController::TimerText(float secondsLeft) {
    // The cap keeps the cast inside the int range; NaN fails the comparison and gives 0.
    int whole = secondsLeft > 0 ? static_cast<int>(std::min(secondsLeft, 1e9f)) : 0;
    return (whole < 10 ? "0:0" : "0:") + std::to_string(whole);
}

void DisconnectMessageController::UpdateTimer(float secondsLeft) {
    if (engine::Label* label = timer.get()) label->SetText(TimerText(secondsLeft));
}
