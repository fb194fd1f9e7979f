#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "foundation/ConfigAsset.h"

// The match's read-only assets (T::kResourceName): loaded on first use and kept for the process. While
// nothing is cached every use tries the load again, so a missing asset gives null each time.
template <class T>
class MatchAsset {
public:
    static const T* Get() {
        auto& slot = Slot();
        if (!slot) slot = ConfigAsset::Load<T>(T::kResourceName);
        return slot.get();
    }

    // Tests: uses `asset` until the engine is reset (null: loads again at the next use).
    static void Replace(std::unique_ptr<T> asset) { Slot() = std::move(asset); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T>* slot = [] {
            auto* s = new std::unique_ptr<T>();
            engine::Engine::AfterReset().Add([s] { s->reset(); });
            return s;
        }();
        return *slot;
    }
};
