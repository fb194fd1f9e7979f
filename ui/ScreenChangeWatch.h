#pragma once
#include <functional>

#include "engine/core/Delegate.h"

// Calls a handler on every screen resize and every change of the screen stack, until Stop.
class ScreenChangeWatch {
public:
    void Start(const std::function<void()>& handler);
    void Stop();

private:
    engine::Delegate<void()>::Token resizeToken_ = 0;
    engine::Delegate<void()>::Token layerToken_ = 0;
};
