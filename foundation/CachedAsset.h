#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/ResetSlot.h"
#include "foundation/ConfigAsset.h"

// What a cached asset does while its resource is missing.
enum class MissingAsset {
    TryAgain,     // null, and every use tries the load again
    StaysAbsent,  // logged once and null until the engine is reset, so callers don't retry every frame
};

// A read-only configuration asset (T::kResourceName) loaded on first use and kept for the process. `Prepare`,
// a member function of T when given, runs on every asset that is loaded or set by a test.
template <class T, MissingAsset kMissing, auto Prepare = nullptr>
class CachedAsset {
public:
    static T* Get() {
        Slot& slot = State();
        if (slot.asset || slot.tried) return slot.asset.get();
        slot.asset = ConfigAsset::Load<T>(T::kResourceName);
        if constexpr (kMissing == MissingAsset::StaysAbsent) {
            slot.tried = true;
            if (!slot.asset)
                engine::Log::Error("Missing configuration asset \"" + std::string(T::kResourceName) + "\"");
        }
        PrepareLoaded(slot);
        return slot.asset.get();
    }

    // Tests: uses `asset` until the engine is reset; a null one counts as missing.
    static void Replace(std::unique_ptr<T> asset) {
        Slot& slot = State();
        slot.asset = std::move(asset);
        slot.tried = kMissing == MissingAsset::StaysAbsent;
        PrepareLoaded(slot);
    }

private:
    struct Slot {
        std::unique_ptr<T> asset;
        bool tried = false;  // only while missing assets stay absent
    };

    static Slot& State() {
        static Slot* slot = engine::NewResetSlot<Slot>();
        return *slot;
    }

    static void PrepareLoaded(Slot& slot) {
        if constexpr (!std::is_null_pointer_v<decltype(Prepare)>)
            if (slot.asset) ((*slot.asset).*Prepare)();
    }
};
