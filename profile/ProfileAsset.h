#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigAsset.h"

// The profile's configuration assets ("LevelSystem", "RankConversion", "DailyPrizesConfig",
// "StoryAchivements"): loaded once on first use, given their Validate step and kept for the process. A
// missing or unreadable asset is logged once and stays absent, so callers fall back to their safe results
// instead of retrying every frame.
template <class T>
class ProfileAsset {
public:
    static T* Get() {
        auto& slot = State();
        if (!slot.tried) {
            slot.tried = true;
            slot.asset = ConfigAsset::Load<T>(T::kResourceName);
            if (!slot.asset)
                engine::Log::Error("Missing configuration asset \"" + std::string(T::kResourceName) + "\"");
            else
                slot.asset->Validate();
        }
        return slot.asset.get();
    }

    // Tests: uses `asset` (null: none) until the engine is reset.
    static void Replace(std::unique_ptr<T> asset) {
        auto& slot = State();
        slot.asset = std::move(asset);
        slot.tried = true;
        if (slot.asset) slot.asset->Validate();
    }

private:
    struct Slot {
        std::unique_ptr<T> asset;
        bool tried = false;
    };

    static Slot& State() {
        static Slot* slot = [] {
            auto* s = new Slot();
            engine::Engine::AfterReset().Add([s] {
                s->asset.reset();
                s->tried = false;
            });
            return s;
        }();
        return *slot;
    }
};
