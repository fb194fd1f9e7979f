#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// The HUD's disconnect countdown panel.
class DisconnectMessageController : public engine::Component {
public:
    engine::Ref<engine::Label> timer;

    void UpdateTimer(float secondsLeft);
    // "0:0" and the whole seconds under 10, "0:" and the whole seconds from 10 (no minutes field);
    // negative counts as 0.
    static std::string TimerText(float secondsLeft);
};
