#pragma once
#include "engine/core/Delegate.h"

namespace engine {

// What the interface knows of the screen as a whole.
class UIRoot {
public:
    // Raised at the start of the first frame in which the screen's size differs from the frame before.
    static Delegate<void()>& onScreenResize();
};

}  // namespace engine
