#pragma once
#include "engine/core/Engine.h"

namespace engine {

// A process-wide value for a function-local static: never destroyed, so nothing reaches a dead value
// during exit, and set back to T() by every engine reset, so that tests start afresh.
//
//     static auto* slot = engine::NewResetSlot<std::unique_ptr<Storage>>();
template <class T>
T* NewResetSlot() {
    auto* slot = new T();
    Engine::AfterReset().Add([slot] { *slot = T(); });
    return slot;
}

}  // namespace engine
