#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/ConfigAsset.h"
#include "foundation/SingletonTypeName.h"

// Base of configuration assets with an init step.
class AssetInit : public ConfigAsset {
public:
    virtual void Init() {}
};

namespace singleton_detail {

template <class T>
struct AssetSlot {
    std::unique_ptr<T> instance;
    bool applicationIsQuitting = false;
};

template <class T>
AssetSlot<T>& AssetState() {
    static AssetSlot<T>* slot = [] {
        auto* s = new AssetSlot<T>();
        engine::Engine::AfterReset().Add([s] {
            s->instance.reset();
            s->applicationIsQuitting = false;
        });
        return s;
    }();
    return *slot;
}

void LogLoadingAsset(const std::string& typeName);

}  // namespace singleton_detail

// A configuration asset loaded on first access from the built-in asset named after the type, then given
// its Init. Throws when the asset is missing or unreadable (nothing is cached; the next access tries again).
// Assets go with the application: once it quits the accessor gives null.
template <class T>
class AssetSingleton : public ConfigAsset {
public:
    static T* instance() {
        auto& slot = singleton_detail::AssetState<T>();
        if (engine::Application::IsQuitting()) slot.applicationIsQuitting = true;
        if (slot.applicationIsQuitting) return nullptr;
        if (slot.instance) return slot.instance.get();
        const std::string& typeName = SingletonTypeName<T>();
        singleton_detail::LogLoadingAsset(typeName);
        auto loaded = ConfigAsset::Load<T>(typeName);
        if (!loaded) throw std::runtime_error("No usable asset \"" + typeName + "\"");
        slot.instance = std::move(loaded);
        static_cast<AssetSingleton&>(*slot.instance).Init();
        return slot.instance.get();
    }

    // Tests: `asset` (its Init run) is the asset until the engine is reset.
    static void SetInstanceForTests(std::unique_ptr<T> asset) {
        auto& slot = singleton_detail::AssetState<T>();
        slot.instance = std::move(asset);
        if (slot.instance) static_cast<AssetSingleton&>(*slot.instance).Init();
    }

    virtual void Init() {}
};
