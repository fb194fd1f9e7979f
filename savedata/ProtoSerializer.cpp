/*
 * Joins the type lists of all folders into one registry and encodes or decodes records through the
 * registry entry found by key. The registry is built once and shared: a default-made serializer
 * only holds a pointer to it. A key without an entry ends in false or an empty value, not in an
 * exception.
 */
#include "savedata/ProtoSerializer.h"

#include "engine/Log.h"
#include "savedata/ProtoDescribe.h"

// Each folder's own list of registered types; a folder without one registers nothing.
#if __has_include("foundation/ProtoTypes.h")
#include "foundation/ProtoTypes.h"
#endif
#if __has_include("ui/ProtoTypes.h")
#include "ui/ProtoTypes.h"
#endif
#if __has_include("savedata/ProtoTypes.h")
#include "savedata/ProtoTypes.h"
#endif
#if __has_include("profile/ProtoTypes.h")
#include "profile/ProtoTypes.h"
#endif
#if __has_include("match/ProtoTypes.h")
#include "match/ProtoTypes.h"
#endif
#if __has_include("online/ProtoTypes.h")
#include "online/ProtoTypes.h"
#endif
#if __has_include("backend/ProtoTypes.h")
#include "backend/ProtoTypes.h"
#endif
#if __has_include("screens/ProtoTypes.h")
#include "screens/ProtoTypes.h"
#endif
#if __has_include("platform/ProtoTypes.h")
#include "platform/ProtoTypes.h"
#endif
#if __has_include("physics/ProtoTypes.h")
#include "physics/ProtoTypes.h"
#endif
#if __has_include("models/ProtoTypes.h")
#include "models/ProtoTypes.h"
#endif

namespace {

using proto::Folder;
// The folders' specialisations of FolderTypes must be declared before this alias is first used, so
// the lists are included above it.
template <Folder F>
using TypesOf = typename proto::FolderTypes<F>::type;

using GameTypes = proto::Concat<TypesOf<Folder::foundation>, TypesOf<Folder::ui>, TypesOf<Folder::savedata>,
                                TypesOf<Folder::profile>, TypesOf<Folder::match>, TypesOf<Folder::online>,
                                TypesOf<Folder::backend>, TypesOf<Folder::screens>, TypesOf<Folder::platform>,
                                TypesOf<Folder::physics>, TypesOf<Folder::models>>;

}  // namespace

ProtoSerializer::ProtoSerializer() : registry_(&GameRegistry()) {}

// The static is built on the first call, which C++ makes thread-safe, and lives until the program
// exits, so the pointers kept by serializers stay valid.
const proto::Registry& ProtoSerializer::GameRegistry() {
    static const proto::Registry registry = proto::MakeRegistry(GameTypes{});
    return registry;
}

// For an unknown key the second operand is not evaluated and writer stays as it was.
bool ProtoSerializer::Serialize(int key, const std::any& value, std::string& writer) const {
    const auto* e = registry_->At(key);
    return e && e->writeAny(value, writer);
}

// An unknown key gives an empty std::any, and the value passed in is dropped rather than handed
// back.
std::any ProtoSerializer::Deserialize(int key, std::any value, std::string_view reader) const {
    const auto* e = registry_->At(key);
    if (!e) return {};
    return e->readAny(std::move(value), reader);
}

void ProtoSerializer::LogUnregistered(std::string_view fullName) {
    engine::Log::Error("The record type " + std::string(fullName) + " is not registered");
}

// The record arrives without its type, so the caller must pass an object of the very type
// registered under key.
bool ProtoSerializer::EncodeKey(int key, const void* record, std::string& out) const {
    const auto* e = registry_->At(key);
    return e && e->write(record, out);
}

bool ProtoSerializer::DecodeKey(int key, void* record, std::string_view bytes) const {
    const auto* e = registry_->At(key);
    return e && e->read(record, bytes);
}
