/*
 * Joins the folder slices into one registry and serves keyed reads and writes from it. An entry
 * found by key does the actual encoding or decoding; a key without an entry yields false or an
 * empty value.
 */
#include "savedata/records/ProtoSerializer.h"

#include "engine/core/Log.h"
#include "savedata/records/ProtoRegistrySlices.h"

namespace {

template <proto::Folder... Fs>
std::vector<proto::Registry::Entry> AllEntries() {
    std::vector<proto::Registry::Entry> all;
    for (auto slice : {proto::FolderEntries<Fs>()...}) all.insert(all.end(), slice.begin(), slice.end());
    return all;
}

}  // namespace

const proto::Registry& ProtoSerializer::GameRegistry() {
    using F = proto::Folder;
    // Built on the first call and kept for the program's life, so the pointers that serializers
    // hold to it stay valid.
    static const proto::Registry registry = [] {
        auto all = AllEntries<F::foundation, F::ui, F::savedata, F::profile, F::match, F::online, F::backend,
                              F::screens, F::platform, F::physics, F::models>();
        // The further parts of models go in after all folders, in part order; this order is also
        // the one in which the schema text starts.
        for (auto part : {proto::FolderEntries<F::models, 1>(), proto::FolderEntries<F::models, 2>(),
                          proto::FolderEntries<F::models, 3>(), proto::FolderEntries<F::models, 4>(),
                          proto::FolderEntries<F::models, 5>()})
            all.insert(all.end(), part.begin(), part.end());
        return proto::Registry(std::move(all));
    }();
    return registry;
}

bool ProtoSerializer::Serialize(int key, const std::any& value, std::string& writer) const {
    const auto* e = registry_->At(key);
    return e && e->writeAny(value, writer);
}

std::any ProtoSerializer::Deserialize(int key, std::any value, std::string_view reader) const {
    const auto* e = registry_->At(key);
    if (!e) return {};
    return e->readAny(std::move(value), reader);
}

void ProtoSerializer::LogUnregistered(std::string_view fullName) {
    engine::Log::Error("The record type " + std::string(fullName) + " is not registered");
}
