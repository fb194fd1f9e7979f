/*
 * Loads the conflict resolver named by a resource on first use and keeps it for later calls. The
 * resource's type field picks the class, and the same resource then fills the object.
 */
#include "savedata/ConflictResolverBase.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ResetSlot.h"
#include "engine/core/Resources.h"
#include "foundation/AssetReader.h"
#include "savedata/ConflictResolverQZBocce.h"

namespace {

// The resolver classes an asset may name.
std::unique_ptr<ConflictResolverBase> Make(const std::string& type) {
    // A type that is not listed here gives null, so a new resolver class needs an entry.
    static const std::map<std::string, std::function<std::unique_ptr<ConflictResolverBase>()>> kinds = {
        {"ConflictResolverBase", [] { return std::make_unique<ConflictResolverBase>(); }},
        {"ConflictResolverQZBocce", [] { return std::make_unique<ConflictResolverQZBocce>(); }},
    };
    auto found = kinds.find(type);
    return found == kinds.end() ? nullptr : found->second();
}

std::unique_ptr<ConflictResolverBase>& Held() {
    // Returned by reference, so loading and the test setter replace the same holder.
    static auto* held = engine::NewResetSlot<std::unique_ptr<ConflictResolverBase>>();
    return *held;
}

std::unique_ptr<ConflictResolverBase> LoadAsset() {
    auto json = engine::Resources::LoadJson(ConflictResolverBase::kResourceName);
    if (!json || !json->is_object()) return nullptr;
    auto type = json->find("type");
    if (type == json->end() || !type->is_string()) return nullptr;
    std::unique_ptr<ConflictResolverBase> resolver = Make(type->get<std::string>());
    // A resolver whose fields fail to load is dropped, not kept half filled.
    if (!resolver || !ConfigAsset::LoadInto(ConflictResolverBase::kResourceName, *resolver)) return nullptr;
    return resolver;
}

}  // namespace

ConflictResolverBase* ConflictResolverBase::instance() {
    std::unique_ptr<ConflictResolverBase>& held = Held();
    // A failed load leaves the holder empty, so the next call tries again and logs again.
    if (!held) held = LoadAsset();
    if (!held) engine::Log::Error("No CloudSync resolver defined");
    return held.get();
}

std::vector<std::string> ConflictResolverBase::SyncedFiles() {
    ConflictResolverBase* resolver = instance();
    if (!resolver) return {};
    // No resolver and no list both come out as an empty list.
    return resolver->FilesToSync().value_or(std::vector<std::string>{});
}

void ConflictResolverBase::SetInstanceForTests(std::unique_ptr<ConflictResolverBase> resolver) {
    // Passing null makes the next instance() load the resource.
    Held() = std::move(resolver);
}

void ConflictResolverBase::ReadJson(const AssetReader& reader) {
    std::string type;
    // LoadAsset has already chosen the class by this field, so the value is dropped.
    reader.Read("type", type);
}
