#include "ui/QZTapButton.h"

void QZTapButton::OnClick() {
    // A copy, so that an action may change the list.
    auto actions = onClick;
    for (const auto& action : actions)
        if (action) action();
}
