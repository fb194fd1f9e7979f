#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "savedata/records/ProtoRecord.h"
#include "savedata/records/ProtoRegistry.h"

// The record encoder: the registry of every record and enumeration type that is encoded on its own,
// and the two entry points that the record files and the network decoders use. It holds no state but
// the registry it reads, so a new instance may be made for every call.
class ProtoSerializer {
public:
    // The game's registry: every <folder>/ProtoTypes.h list (savedata/ProtoRecord.h says how).
    ProtoSerializer() : registry_(&GameRegistry()) {}
    explicit ProtoSerializer(const proto::Registry& registry) : registry_(&registry) {}

    static const proto::Registry& GameRegistry();

    const std::vector<proto::Registry::Entry>& knownTypes() const { return registry_->Entries(); }
    const proto::Registry& registry() const { return *registry_; }

    template <class T>
    int GetKeyImpl() const {
        return registry_->KeyOf<T>();
    }
    int GetKeyImpl(const std::type_info& type) const { return registry_->KeyOf(type); }

    // Writes the value of the type with that key (a lone enumeration as field 1); false when the key has
    // no entry, the value is not of exactly that type or cannot be encoded.
    bool Serialize(int key, const std::any& value, std::string& writer) const;
    // Reads one value of the type with that key from the whole of `reader`, into `value` when it holds
    // a record of that type; empty when the key has no entry or the bytes do not decode.
    std::any Deserialize(int key, std::any value, std::string_view reader) const;

    // Entry points: the encoding of a record of a registered type, or none when it has no entry or
    // cannot be encoded; a new record from exactly `bytes`, or none.
    template <proto::Record R>
    std::optional<std::string> Encode(const R& record) const {
        const auto* e = registry_->At(KeyOrLog<R>());
        if (!e) return std::nullopt;
        return e->encode(&record);
    }
    template <proto::Record R>
    std::optional<R> Decode(std::string_view bytes) const {
        std::optional<R> r(std::in_place);
        if (!DecodeInto(*r, bytes)) r.reset();
        return r;  // one object returned on every path, so it is built in place, never moved
    }
    // Reads `bytes` into a record (a new one, as every caller passes); false when they do not decode.
    template <proto::Record R>
    bool DecodeInto(R& record, std::string_view bytes) const {
        return DecodeKey(KeyOrLog<R>(), &record, bytes);
    }

private:
    // A record type missing from the registry is a programming error: said once per call, loudly.
    template <proto::Record R>
    int KeyOrLog() const {
        int key = GetKeyImpl<R>();
        if (key < 0) LogUnregistered(R::proto_name);
        return key;
    }
    static void LogUnregistered(std::string_view fullName);

    bool DecodeKey(int key, void* record, std::string_view bytes) const {
        const auto* e = registry_->At(key);
        return e && e->read(record, bytes);
    }

    const proto::Registry* registry_;
};
