#pragma once
#include "engine/core/Component.h"

// The game's own slow-motion factor on top of the engine's time scale.
class QZGameTime : public engine::Component {
public:
    static constexpr float minTimescale = 0.02f;

    static float gameTimescale() { return gameTimescale_; }
    // Never below minTimescale, so game time cannot stop.
    static void SetGameTimescale(float value) {
        gameTimescale_ = value > minTimescale ? value : minTimescale;
    }
    static float deltaTime();

private:
    static inline float gameTimescale_ = 1;
};
