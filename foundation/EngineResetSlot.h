#pragma once
#include "engine/core/Engine.h"

// A process-wide value for a function-local static: never destroyed, so nothing reaches a dead value
// during exit, and set back to T() by every engine reset, so that tests start afresh.
//
//     static auto* slot = NewEngineResetSlot<std::unique_ptr<Storage>>();
template <class T>
T* NewEngineResetSlot() {
    auto* slot = new T();
    engine::Engine::AfterReset().Add([slot] { *slot = T(); });
    return slot;
}
